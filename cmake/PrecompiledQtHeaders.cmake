# Most of a Qt source file's compile is parsing Qt's headers. They are parsed once, into
# precompiled headers that the targets share. The compiler takes a precompiled header only
# where every Qt module definition it was built with is defined the same way (-Winvalid-pch
# makes a mismatch an error where warnings are errors), so there is one for each kind of
# target, and qntaro_use_precompiled_qt picks it by the Qt modules the target links:
#   qntaro_pch_widgets  the whole of Qt Core (Qt Test includes it) and the common widget and
#                       painting headers: every target that links Qt Widgets
#   qntaro_pch_core     the whole of Qt Core: the rest
# A target of many sources that paints without widgets builds one of its own
# (qntaro_precompile_qt_gui_headers).

set(qntaro_pch_stub ${PROJECT_BINARY_DIR}/generated/PrecompiledHeaderOwner.cpp)
file(CONFIGURE OUTPUT ${qntaro_pch_stub}
     CONTENT "// A library that only owns a precompiled header: see PrecompiledQtHeaders.cmake.\n")
add_library(qntaro_pch_core STATIC ${qntaro_pch_stub})
target_link_libraries(qntaro_pch_core PRIVATE Qt6::Core)
target_precompile_headers(qntaro_pch_core PRIVATE <QtCore/QtCore>)
add_library(qntaro_pch_widgets STATIC ${qntaro_pch_stub})
target_link_libraries(qntaro_pch_widgets PRIVATE Qt6::Widgets)
target_precompile_headers(qntaro_pch_widgets PRIVATE
    <QtCore/QtCore> <QtGui/QPainter> <QtWidgets/QApplication> <QtWidgets/QWidget>)

# Sets `result` to whether `target` links Qt Widgets, itself or through its libraries.
function(qntaro_links_qt_widgets target result)
  set(pending ${target})
  set(seen "")
  while(pending)
    list(POP_FRONT pending item)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" item "${item}")
    if(item IN_LIST seen OR NOT TARGET "${item}")
      continue()
    endif()
    list(APPEND seen ${item})
    if(item MATCHES "^Qt6?::Widgets$")
      set(${result} ON PARENT_SCOPE)
      return()
    endif()
    get_target_property(imported ${item} IMPORTED)
    get_target_property(type ${item} TYPE)
    if(NOT imported AND NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(libraries ${item} LINK_LIBRARIES)
      if(libraries)
        list(APPEND pending ${libraries})
      endif()
    endif()
    get_target_property(libraries ${item} INTERFACE_LINK_LIBRARIES)
    if(libraries)
      list(APPEND pending ${libraries})
    endif()
  endwhile()
  set(${result} OFF PARENT_SCOPE)
endfunction()

# qntaro_use_precompiled_qt(target): the shared precompiled header for the target's Qt
# modules, chosen once its directory has been read, so that the libraries linked after the
# call count too.
function(qntaro_use_precompiled_qt target)
  cmake_language(EVAL CODE
    "cmake_language(DEFER CALL qntaro_pick_precompiled_qt [[${target}]])")
endfunction()

function(qntaro_pick_precompiled_qt target)
  qntaro_links_qt_widgets(${target} widgets)
  if(widgets)
    target_precompile_headers(${target} REUSE_FROM qntaro_pch_widgets)
  else()
    target_precompile_headers(${target} REUSE_FROM qntaro_pch_core)
  endif()
endfunction()

# qntaro_precompile_qt_gui_headers(target): the common Qt Gui headers, precompiled for the
# target alone.
function(qntaro_precompile_qt_gui_headers target)
  target_precompile_headers(${target} PRIVATE
      <QtCore/QObject> <QtCore/QString> <QtCore/QList> <QtGui/QImage> <QtGui/QPainter>)
endfunction()
