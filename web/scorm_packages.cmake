# The site as SCORM packages, beside it in ${CMAKE_BINARY_DIR}:
# quillon-scorm12-VERSION.zip and quillon-scorm2004-VERSION.zip
# (web/scorm_package.js, zipped by Info-ZIP's zip). Made afresh on every
# build of the target from the site as it then is.
find_program(QUILLON_NODE node REQUIRED)
find_program(QUILLON_ZIP zip REQUIRED)
add_custom_target(quillon_scorm_packages
  COMMAND ${QUILLON_NODE} ${CMAKE_CURRENT_SOURCE_DIR}/scorm_package.js ${site} ${PROJECT_VERSION} ${CMAKE_BINARY_DIR}
  COMMENT "SCORM 1.2 and 2004 packages of the site"
  VERBATIM)
add_dependencies(quillon_scorm_packages quillon_site)
