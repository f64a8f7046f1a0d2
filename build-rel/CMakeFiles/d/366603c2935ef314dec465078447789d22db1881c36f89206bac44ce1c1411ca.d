tests/tallimor_test_support_autogen/timestamp: \
  /work/wt/ledger-services/tests/CMakeLists.txt \
  /work/wt/ledger-services/tests/support/LedgerSeed.cpp \
  /work/wt/ledger-services/tests/support/LedgerSeed.h \
  /work/wt/ledger-services/tests/support/RawZip.cpp \
  /work/wt/ledger-services/tests/support/RawZip.h \
  /work/wt/ledger-services/tests/support/TempLedger.cpp \
  /work/wt/ledger-services/tests/support/TempLedger.h \
  /work/wt/ledger-services/tests/support/TestMain.cpp \
  /work/wt/ledger-services/tests/support/TestMain.h \
  /usr/bin/cmake
