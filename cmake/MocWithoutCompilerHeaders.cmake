# AUTOMOC hands moc the compiler's own include directories (the C++ standard library's among
# them) along with each target's, and moc then reads the whole standard library behind every
# file it scans: several times the work of reading the project's and Qt's headers, for every
# test and library, in every build. moc needs nothing from there: the Qt macros it looks for
# are in the project's and Qt's own headers. So every target with AUTOMOC runs moc through a
# small wrapper that leaves those directories out. It changes nothing that moc writes.

# Runs once the whole project has been read (see the call at the end), so that it holds for
# every target, wherever its lines stand.
function(qntaro_moc_without_compiler_headers)
  set(cases "")
  foreach(directory ${CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES})
    list(APPEND cases "-I${directory}")
  endforeach()
  list(JOIN cases "|" cases)
  set(wrapper ${PROJECT_BINARY_DIR}/moc-without-compiler-headers)
  file(GENERATE OUTPUT ${wrapper}
       CONTENT "#!/bin/sh
# moc without the compiler's own include directories: see cmake/MocWithoutCompilerHeaders.cmake.
for argument do
    shift
    case \"$argument\" in
        ${cases}) ;;
        *) set -- \"$@\" \"$argument\" ;;
    esac
done
exec '$<TARGET_FILE:Qt6::moc>' \"$@\"
"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)
  set(directories ${PROJECT_SOURCE_DIR})
  while(directories)
    list(POP_FRONT directories directory)
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    list(APPEND directories ${subdirectories})
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target ${targets})
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
      endif()
    endforeach()
  endwhile()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL qntaro_moc_without_compiler_headers)
