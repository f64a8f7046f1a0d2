# tallimor_test_services: the services of tests/support that answer on
# loopback (HTTP server, data and identity services, both together with
# the environment pointing at them) and the sync device
# that talks to them. The tests link it through tallimor_test_support; the
# benchmarks link it on its own, without the widgets or the test runner.
set(_services_dir ${CMAKE_CURRENT_LIST_DIR})
set(TALLIMOR_TEST_SERVICES_SOURCES
    ${_services_dir}/TestHttpServer.cpp ${_services_dir}/TestHttpServer.h
    ${_services_dir}/TestDataService.cpp ${_services_dir}/TestDataService.h
    ${_services_dir}/TestIdentityService.cpp ${_services_dir}/TestIdentityService.h
    ${_services_dir}/SyncDevice.cpp ${_services_dir}/SyncDevice.h
    ${_services_dir}/LoopbackAccountServices.cpp ${_services_dir}/LoopbackAccountServices.h)
if(NOT TARGET tallimor_test_services)
    find_package(Qt6 REQUIRED COMPONENTS HttpServer Test)
    add_library(tallimor_test_services STATIC ${TALLIMOR_TEST_SERVICES_SOURCES})
    target_include_directories(tallimor_test_services PUBLIC ${_services_dir}/..)
    target_link_libraries(tallimor_test_services PUBLIC tallimor_core Qt6::Network Qt6::HttpServer Qt6::Test)
endif()
