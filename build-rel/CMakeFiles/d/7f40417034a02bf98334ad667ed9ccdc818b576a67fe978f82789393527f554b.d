src/tallimor_ui_autogen/timestamp: \
  /usr/lib/x86_64-linux-gnu/cmake/Qt6Core/Qt6CoreConfigureFileTemplate.in \
  /usr/share/cmake-3.25/Modules/FindPackageHandleStandardArgs.cmake \
  /usr/share/cmake-3.25/Modules/FindPackageMessage.cmake \
  /usr/share/cmake-3.25/Modules/FindPkgConfig.cmake \
  /usr/share/cmake-3.25/Modules/FindZLIB.cmake \
  /usr/share/cmake-3.25/Modules/SelectLibraryConfigurations.cmake \
  /work/wt/ledger-services/src/CMakeLists.txt \
  /work/wt/ledger-services/src/ui/UiLibrary.cpp \
  /usr/bin/cmake
