# The program's own modules (see moduleloader/RuntimeModule.h): Qt plugins that the program loads
# by name only when a feature is first used. Every module is built into one directory of the
# build tree, where a build's game finds it, and installed into ${CMAKE_INSTALL_LIBDIR}/quintaro,
# where the installed game finds it from its own directory.
set(QNTARO_MODULE_DIR ${PROJECT_BINARY_DIR}/modules)
set(QNTARO_MODULE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/quintaro)
file(RELATIVE_PATH QNTARO_MODULE_DIR_FROM_BIN ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}
     ${CMAKE_INSTALL_PREFIX}/${QNTARO_MODULE_INSTALL_DIR})

# qntaro_add_module(name sources...): the module "name", built as libqntaro_name.so. The code
# it shares with the program it calls in the program's private library (PrivateLibrary.cmake).
function(qntaro_add_module name)
  qt_add_plugin(qntaro_${name} SHARED)
  target_sources(qntaro_${name} PRIVATE ${ARGN})
  # Installed, a module finds the program's private library beside it (PrivateLibrary.cmake).
  set_target_properties(qntaro_${name} PROPERTIES
    LIBRARY_OUTPUT_DIRECTORY ${QNTARO_MODULE_DIR} AUTOMOC ON INSTALL_RPATH "$ORIGIN")
  install(TARGETS qntaro_${name} LIBRARY DESTINATION ${QNTARO_MODULE_INSTALL_DIR})
  set(exports ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/RuntimeModule.map)
  target_link_options(qntaro_${name} PRIVATE -Wl,--version-script=${exports})
  set_property(TARGET qntaro_${name} APPEND PROPERTY LINK_DEPENDS ${exports})
  if(NOT QNTARO_SANITIZE) # the sanitizers' runtime is the program's, not the module's
    # A symbol the module lacks fails its build, not its first loading.
    target_link_options(qntaro_${name} PRIVATE -Wl,--no-undefined)
  endif()
endfunction()
