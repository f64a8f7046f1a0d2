# CMake generated Testfile for 
# Source directory: /work/wt/ledger-services/tests
# Build directory: /work/wt/ledger-services/build-rel/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[tst_database]=] "/work/wt/ledger-services/build-rel/tests/tst_database")
set_tests_properties([=[tst_database]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;LSAN_OPTIONS=suppressions=/work/wt/ledger-services/tests/lsan.supp" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/ledger-services/tests/CMakeLists.txt;18;add_test;/work/wt/ledger-services/tests/CMakeLists.txt;0;")
add_test([=[tst_sqlscript]=] "/work/wt/ledger-services/build-rel/tests/tst_sqlscript")
set_tests_properties([=[tst_sqlscript]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;LSAN_OPTIONS=suppressions=/work/wt/ledger-services/tests/lsan.supp" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/ledger-services/tests/CMakeLists.txt;18;add_test;/work/wt/ledger-services/tests/CMakeLists.txt;0;")
add_test([=[tst_records]=] "/work/wt/ledger-services/build-rel/tests/tst_records")
set_tests_properties([=[tst_records]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;LSAN_OPTIONS=suppressions=/work/wt/ledger-services/tests/lsan.supp" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/ledger-services/tests/CMakeLists.txt;18;add_test;/work/wt/ledger-services/tests/CMakeLists.txt;0;")
add_test([=[tst_backupservice]=] "/work/wt/ledger-services/build-rel/tests/tst_backupservice")
set_tests_properties([=[tst_backupservice]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;LSAN_OPTIONS=suppressions=/work/wt/ledger-services/tests/lsan.supp" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/ledger-services/tests/CMakeLists.txt;18;add_test;/work/wt/ledger-services/tests/CMakeLists.txt;0;")
add_test([=[tst_reportservice]=] "/work/wt/ledger-services/build-rel/tests/tst_reportservice")
set_tests_properties([=[tst_reportservice]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;LSAN_OPTIONS=suppressions=/work/wt/ledger-services/tests/lsan.supp" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/ledger-services/tests/CMakeLists.txt;18;add_test;/work/wt/ledger-services/tests/CMakeLists.txt;0;")
add_test([=[tst_money]=] "/work/wt/ledger-services/build-rel/tests/tst_money")
set_tests_properties([=[tst_money]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:halt_on_error=1;UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1;LSAN_OPTIONS=suppressions=/work/wt/ledger-services/tests/lsan.supp" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/wt/ledger-services/tests/CMakeLists.txt;18;add_test;/work/wt/ledger-services/tests/CMakeLists.txt;0;")
