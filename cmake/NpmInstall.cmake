# ombi_npm_install(SOURCE DEST RESULT): installs the npm packages that
# SOURCE/package-lock.json pins into DEST/node_modules, once per change of
# the lock file, while CMake configures. Sets RESULT to ON when they are
# there, else OFF and OMBI_NPM_PROBLEM to what went wrong. npm is looked for
# in PATH only, so that a PATH without it really builds without it.
function(ombi_npm_install source dest result)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
               ${source}/package.json ${source}/package-lock.json)
  set(stamp ${dest}/installed.stamp)
  if(EXISTS ${stamp} AND NOT ${source}/package-lock.json IS_NEWER_THAN ${stamp}
     AND NOT ${source}/package.json IS_NEWER_THAN ${stamp})
    set(${result} ON PARENT_SCOPE)
    return()
  endif()
  find_program(npm_tool npm NO_CACHE NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH
               NO_CMAKE_SYSTEM_PATH NO_CMAKE_INSTALL_PREFIX)
  if(NOT npm_tool)
    set(OMBI_NPM_PROBLEM "npm is not in PATH" PARENT_SCOPE)
    set(${result} OFF PARENT_SCOPE)
    return()
  endif()
  file(REMOVE ${stamp})
  file(MAKE_DIRECTORY ${dest})
  file(COPY ${source}/package.json ${source}/package-lock.json DESTINATION ${dest})
  message(STATUS "npm: installing the packages of ${source}/package-lock.json")
  # Short network timeouts: without the registry the configure goes on
  # without the web parts instead of waiting minutes.
  execute_process(
    COMMAND ${npm_tool} ci --ignore-scripts --no-audit --no-fund --loglevel=error
            --fetch-retries=1 --fetch-timeout=30000
    WORKING_DIRECTORY ${dest}
    RESULT_VARIABLE rc
    OUTPUT_QUIET
    ERROR_VARIABLE npm_errors
    TIMEOUT 300)
  if(NOT rc EQUAL 0)
    string(REGEX REPLACE "\n.*" "" first_error "${npm_errors}")
    set(OMBI_NPM_PROBLEM "npm ci failed in ${dest} (${rc}): ${first_error}" PARENT_SCOPE)
    set(${result} OFF PARENT_SCOPE)
    return()
  endif()
  file(TOUCH ${stamp})
  set(${result} ON PARENT_SCOPE)
endfunction()
