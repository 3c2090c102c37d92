# Every test carries one label, so that a tier of them can run alone (ctest -L LABEL, and the
# test presets in CMakePresets.json):
#   engine   plain C++ and Qt Core: the game, the analysis, the saved game's file layer, the
#            simulator's commands, the command line
#   window   the window and its parts, offscreen
#   display  on a private X display, with window managers and trays (tests named xvfb_...)
#   package  the Debian package (tests named package_...)
#   volume   the simulator's volume runs and the benchmarks' run
# Qt Test programs get theirs from qntaro_add_test, the volume runs where they are added.
# A folder that adds tests of its own with add_test calls qntaro_label_tests() at its end,
# which labels the display and package tests by name and stops at a test without a label.
function(qntaro_label_tests)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test ${tests})
    get_test_property(${test} LABELS labels)
    if(labels)
      continue()
    elseif(test MATCHES "^xvfb_")
      set_tests_properties(${test} PROPERTIES LABELS display)
    elseif(test MATCHES "^package_")
      set_tests_properties(${test} PROPERTIES LABELS package)
    else()
      message(FATAL_ERROR "The test ${test} has no label: see tests/TestLabels.cmake")
    endif()
  endforeach()
endfunction()
