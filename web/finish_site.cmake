# The site's last step, once its files are built (cmake -P, with SITE, the
# site's folder; WORKER, the service worker's source; FILES, the site's
# files; ZIP, the archive to write):
#  - the service worker, with the release's name (made from every file's
#    contents: a changed file is a new release) and the list of its files;
#  - beside each text file and the program, its .gz (gzip -9n) and .br
#    (brotli), for a server that sends them as they are (serve.js, nginx's
#    gzip_static, Apache's MultiViews);
#  - the whole site in one .zip for any static host.
set(hashes "")
set(listed "")
foreach(f IN LISTS FILES)
  file(SHA256 "${SITE}/${f}" h)
  string(APPEND hashes "${f} ${h}\n")
  # Between the template's quotes: a', 'b', 'c.
  string(APPEND listed "${f}', '")
endforeach()
string(SHA256 release "${hashes}")
string(SUBSTRING "${release}" 0 16 QUILLON_SITE_RELEASE)
string(REGEX REPLACE "', '$" "" QUILLON_SITE_FILES "${listed}")
configure_file("${WORKER}" "${SITE}/service_worker.js" @ONLY)

find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli REQUIRED)
set(everything ${FILES} service_worker.js)
foreach(f IN LISTS everything)
  if(f MATCHES "\\.(html|js|css|wasm|webmanifest)$")
    execute_process(COMMAND "${GZIP}" -9nkf "${SITE}/${f}" COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND "${BROTLI}" -kf -q 11 "${SITE}/${f}" COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND everything "${f}.gz" "${f}.br")
  endif()
endforeach()
file(REMOVE "${ZIP}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E tar cf "${ZIP}" --format=zip -- ${everything}
                WORKING_DIRECTORY "${SITE}" COMMAND_ERROR_IS_FATAL ANY)
