# Builds the help file KELMOR5help.chm from the topic files in pomoc/tematy.
#
# Each topic file holds one block <div class="temat" id="t<context>"> whose
# first <h2> is its title. The table of contents (topic 10) lists every
# topic in the order of the file names. A window that gets help adds its
# own topic file; nothing else needs to change.
function(kelmor_zloz_pomoc cel)
  file(GLOB tematy CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/pomoc/tematy/*.html)
  list(SORT tematy)
  # An edited topic puts the file together again at the next build.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${tematy}
               ${CMAKE_CURRENT_SOURCE_DIR}/pomoc/poczatek.html)
  set(spis "")
  set(tresc "")
  foreach(plik IN LISTS tematy)
    file(READ ${plik} temat)
    string(REGEX MATCH "id=\"t([0-9]+)\"" id "${temat}")
    set(numer ${CMAKE_MATCH_1})
    string(REGEX MATCH "<h2>([^<]*)</h2>" naglowek "${temat}")
    set(tytul ${CMAKE_MATCH_1})
    if(NOT numer OR NOT tytul)
      message(FATAL_ERROR "Help topic ${plik}: no context number or no <h2> title")
    endif()
    string(APPEND spis "<li><a href=\"#t${numer}\">${tytul}</a></li>\n")
    string(APPEND tresc "\n${temat}")
  endforeach()
  file(READ ${CMAKE_CURRENT_SOURCE_DIR}/pomoc/poczatek.html poczatek)
  # The head names the program's version (@PROJECT_VERSION@, from model/Wersja.h).
  string(CONFIGURE "${poczatek}" poczatek @ONLY)
  file(WRITE ${cel}.tmp "${poczatek}
<div class=\"temat\" id=\"t10\">
<h2>KELMOR ${PROJECT_VERSION} - spis treści</h2>
<p>KELMOR służy do doboru średnic i obliczeń symulacyjnych sieci gazociągowych
rozgałęzionych i pierścieniowych, od niskiego ciśnienia do 12000 kPa (ciśnienie bezwzględne).</p>
<ul>
${spis}</ul>
</div>
${tresc}
</body>
</html>
")
  configure_file(${cel}.tmp ${cel} COPYONLY)
  file(REMOVE ${cel}.tmp)
endfunction()
