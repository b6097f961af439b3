# The catalogues of texts: the template that xgettext gathers from the sources (every N_("...")),
# each language's catalogue po/LANGUAGE.po checked against it with GNU gettext's tools, and compiled
# into build/po/LANGUAGE.mo, which the resource generator copies into the resource tree.
find_program(VESSANE_XGETTEXT xgettext REQUIRED)
find_program(VESSANE_MSGMERGE msgmerge REQUIRED)
find_program(VESSANE_MSGFMT msgfmt REQUIRED)

set(VESSANE_PO ${CMAKE_SOURCE_DIR}/po)
set(VESSANE_CATALOGUES ${CMAKE_BINARY_DIR}/po)
file(GLOB_RECURSE VESSANE_TEXT_SOURCES CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/src/*.h
     ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/assets/*.h ${CMAKE_SOURCE_DIR}/assets/*.cpp)
list(SORT VESSANE_TEXT_SOURCES)
set(VESSANE_EXTRACTED ${VESSANE_CATALOGUES}/vessane.pot)
set(VESSANE_XGETTEXT_COMMAND
    ${VESSANE_XGETTEXT} --language=C++ --from-code=UTF-8 --keyword= --keyword=N_ --add-comments
    --add-location=file --no-wrap --package-name=Vessane --package-version=${PROJECT_VERSION} --directory
    ${CMAKE_SOURCE_DIR})
add_custom_command(
  OUTPUT ${VESSANE_EXTRACTED}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VESSANE_CATALOGUES}
  COMMAND ${VESSANE_XGETTEXT_COMMAND} --output=${VESSANE_EXTRACTED} ${VESSANE_TEXT_SOURCES}
  DEPENDS ${VESSANE_TEXT_SOURCES}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Gathering the texts of the sources"
  VERBATIM)

# The languages with a catalogue: every po/LANGUAGE.po.
file(GLOB VESSANE_PO_FILES CONFIGURE_DEPENDS ${VESSANE_PO}/*.po)
set(VESSANE_MO_FILES "")
foreach(po ${VESSANE_PO_FILES})
  get_filename_component(code ${po} NAME_WE)
  set(mo ${VESSANE_CATALOGUES}/${code}.mo)
  add_custom_command(
    OUTPUT ${mo}
    COMMAND bash ${VESSANE_PO}/check.sh ${VESSANE_EXTRACTED} ${VESSANE_PO}/vessane.pot ${po} ${mo}
    DEPENDS ${VESSANE_EXTRACTED} ${VESSANE_PO}/vessane.pot ${po} ${VESSANE_PO}/check.sh
    COMMENT "Checking and compiling the catalogue po/${code}.po"
    VERBATIM)
  list(APPEND VESSANE_MO_FILES ${mo})
endforeach()
add_custom_target(vessane_catalogues ALL DEPENDS ${VESSANE_MO_FILES})

# After a text is added, changed or removed in the sources: the template again, and each
# catalogue merged with it (the new texts untranslated, the changed ones fuzzy) for the translator.
set(VESSANE_UPDATE_COMMANDS "")
foreach(po ${VESSANE_PO_FILES})
  list(APPEND VESSANE_UPDATE_COMMANDS COMMAND ${VESSANE_MSGMERGE} --quiet --update --backup=none --no-wrap
       --add-location=file ${po} ${VESSANE_PO}/vessane.pot)
endforeach()
add_custom_target(
  update-po
  COMMAND ${VESSANE_XGETTEXT_COMMAND} --output=${VESSANE_PO}/vessane.pot ${VESSANE_TEXT_SOURCES}
  ${VESSANE_UPDATE_COMMANDS}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Gathering the texts into po/vessane.pot and merging it into every catalogue"
  VERBATIM)
