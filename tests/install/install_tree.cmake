# cmake -DROOT=<dir> -DBUILD=<build dir> -P install_tree.cmake
# Installs the build with prefix /usr into the empty directory ROOT.
file(REMOVE_RECURSE "${ROOT}")
set(ENV{DESTDIR} "${ROOT}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix /usr RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cmake --install failed: ${failed}")
endif()
