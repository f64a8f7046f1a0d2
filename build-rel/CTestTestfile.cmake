# CMake generated Testfile for 
# Source directory: /work/wt/ledger-services
# Build directory: /work/wt/ledger-services/build-rel
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
subdirs("libs")
subdirs("src")
subdirs("tests")
