# The code that the program and its modules share (the table's session, the engine, the
# analysis, the statistics, the window and its platform layer) is one shared library,
# libqntaroprivate.so, loaded once by the program and used by every module it loads: one copy
# of each class, its statics and its meta-object in the process, so that a module may hand
# objects to the program and back by any means, qobject_cast and pointer comparisons
# included. It is built from the same static libraries that the tests and the simulator link,
# whole, and exports only what the program's main() and the modules call (PrivateLibrary.map):
# everything else binds inside it, as in the program before, and costs its loading nothing.
# It lies with the modules, in ${QNTARO_MODULE_INSTALL_DIR}, found by the RPATH of the program
# and of each module; it is nobody else's library, so it has no version of its own.

# The static libraries it holds: the program's, but for main() and its command line.
set(QNTARO_PRIVATE_PARTS
    qntaro_tablewindow qntaro_session qntaro_about qntaro_cardview qntaro_pictures qntaro_platform
    qntaro_runtime_module qntaro_savegame qntaro_stats qntaro_recorder qntaro_strategy
    qntaro_engine qntaro_profile qntaro_log)

set(qntaro_private_stub ${PROJECT_BINARY_DIR}/generated/PrivateLibrary.cpp)
file(CONFIGURE OUTPUT ${qntaro_private_stub}
     CONTENT "// The private library's code is its static libraries': see PrivateLibrary.cmake.\n")
add_library(qntaro_private SHARED ${qntaro_private_stub})
set(qntaro_private_exports ${CMAKE_CURRENT_LIST_DIR}/PrivateLibrary.map)
set_target_properties(qntaro_private PROPERTIES
  OUTPUT_NAME qntaroprivate
  LIBRARY_OUTPUT_DIRECTORY ${QNTARO_MODULE_DIR}
  LINK_DEPENDS ${qntaro_private_exports})
# Whole: each part before the objects, then once more as a plain library among the link
# libraries, which brings what the part links in turn (Qt, the X libraries).
set(whole_parts "")
foreach(part ${QNTARO_PRIVATE_PARTS})
  list(APPEND whole_parts $<TARGET_FILE:${part}>)
  # What the parts' headers need, for the code that calls them.
  target_include_directories(qntaro_private INTERFACE
                             $<TARGET_PROPERTY:${part},INTERFACE_INCLUDE_DIRECTORIES>)
endforeach()
target_link_options(qntaro_private PRIVATE LINKER:--whole-archive ${whole_parts}
                    LINKER:--no-whole-archive)
target_link_libraries(qntaro_private PRIVATE ${QNTARO_PRIVATE_PARTS})
target_link_libraries(qntaro_private PUBLIC qntaro_titles qntaro_sound_player Qt6::Widgets)
target_link_options(qntaro_private PRIVATE -Wl,--version-script=${qntaro_private_exports})
if(NOT QNTARO_SANITIZE) # the sanitizers' runtime is the program's
  target_link_options(qntaro_private PRIVATE -Wl,--no-undefined)
endif()
install(TARGETS qntaro_private LIBRARY DESTINATION ${QNTARO_MODULE_INSTALL_DIR})
