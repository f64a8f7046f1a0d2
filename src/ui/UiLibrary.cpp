// Anchor translation unit: keeps tallimor_ui a real library while its
// widgets are still being written.
namespace Tallimor { int uiLibraryAnchor() { return 0; } }
