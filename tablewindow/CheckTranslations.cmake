# Fails when a text a player can see or hear is not translated in every language. Run by the
# build (see the translation set-up in tablewindow/CMakeLists.txt) as
#   cmake -DLUPDATE=... -DSOURCE_LIST=... -DWORK_DIR=... -DTS_FILES=a.ts,b.ts -P CheckTranslations.cmake
#
# lupdate collects the texts anew from the sources, as update_translations does, but into
# copies of the .ts files in WORK_DIR, so that the source tree's .ts files stay as they are.
# In a copy, a text the sources have and the .ts file lacks comes out unfinished, and
# one the .ts file has and the sources no longer have comes out vanished (this run keeps them,
# where update_translations drops them); a text whose translation was left empty or unfinished
# stays so. Any of these fails the build, each named with its language.
cmake_minimum_required(VERSION 3.25)

file(MAKE_DIRECTORY ${WORK_DIR})
string(REPLACE "," ";" TS_FILES "${TS_FILES}")
set(copies)
foreach(ts IN LISTS TS_FILES)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK_DIR}/${name})
  list(APPEND copies ${WORK_DIR}/${name})
endforeach()
# One lupdate for all the languages: it reads the sources once.
execute_process(
  COMMAND ${LUPDATE} -silent @${SOURCE_LIST} -tr-function-alias QT_TRANSLATE_NOOP+=TRANSLATABLE
          -locations none -ts ${copies}
  RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status}):\n${warnings}")
endif()
# lupdate warns of a call it cannot read, such as tr() where it does not know the class: the
# text of such a call would be missed.
if(warnings MATCHES "[a-zA-Z]")
  message(FATAL_ERROR "lupdate cannot read every translatable text:\n${warnings}")
endif()

set(problems "")
foreach(copy IN LISTS copies)
  get_filename_component(name ${copy} NAME)
  file(READ ${copy} ts)
  # The semicolons of the XML's entities, escaped, so that the list of matches keeps them.
  string(REPLACE ";" "\\;" ts "${ts}")
  # A message's source (XML-escaped, so without "<" but in the <byte/> of a control
  # character), the elements lupdate writes between it and the translation (comments, the
  # old source), then a translation that is not done.
  string(REGEX MATCHALL
         "<source>([^<]|<byte[^>]*>)*</source>([ \n]*<[a-z]+>([^<]|<byte[^>]*>)*</[a-z]+>)*[ \n]*<translation( type=\"(unfinished|vanished|obsolete)\"|>(</translation>|<numerusform></numerusform>))"
         untranslated "${ts}")
  foreach(message IN LISTS untranslated)
    string(REGEX REPLACE "^<source>(([^<]|<byte[^>]*>)*)</source>.*" "\\1" text "${message}")
    string(REPLACE "\\;" ";" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    if(message MATCHES "type=\"(vanished|obsolete)\"")
      string(APPEND problems "  ${name}: no longer in the sources: \"${text}\"\n")
    else()
      string(APPEND problems "  ${name}: not translated: \"${text}\"\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Texts that a player sees or hears are not translated:\n${problems}"
          "Run the target update_translations and translate what it marks unfinished.")
endif()
