# Most of a Qt source file's compile is parsing Qt's headers. A library of many such files
# parses the common ones once, into a precompiled header of its own: built with the
# library's own settings, the compiler never has to set it aside.
# qntaro_precompile_qt_headers(target Gui|Widgets): the target links that Qt module.
function(qntaro_precompile_qt_headers target module)
  set(headers <QtCore/QObject> <QtCore/QString> <QtCore/QList> <QtGui/QImage> <QtGui/QPainter>)
  if(module STREQUAL "Widgets")
    list(APPEND headers <QtWidgets/QApplication> <QtWidgets/QWidget>)
  elseif(NOT module STREQUAL "Gui")
    message(FATAL_ERROR "qntaro_precompile_qt_headers: ${module} is not Gui or Widgets")
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
endfunction()
