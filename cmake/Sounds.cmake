# Every sound of the game is a phrase of ours (data/Sounds/<name>.phrase.json), rendered once with
# the General MIDI sound font into the build's data folder, and again when the phrase, the sound
# font or the sound tool changes. Nothing rendered is committed. Without the synthesizer or the
# sound font the game plays silent and the tests that listen to the clips skip.
find_program(SALON_FLUIDSYNTH fluidsynth)
find_file(SALON_SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 NO_DEFAULT_PATH)

file(GLOB SALON_PHRASES CONFIGURE_DEPENDS "${SALON_DATA_DIR}/Sounds/*.phrase.json")
if(NOT SALON_FLUIDSYNTH OR NOT SALON_SOUND_FONT)
  message(STATUS "fluidsynth or the FluidR3 General MIDI sound font is missing (scripts/deps installs them): "
                 "the sounds are not rendered and the game plays silent")
  return()
endif()

set(sound_dir "${SALON_BUILT_DATA_DIR}/Sounds")
set(work_dir "${CMAKE_BINARY_DIR}/sound-renders")
file(MAKE_DIRECTORY "${sound_dir}" "${work_dir}")
set(rendered "")
foreach(phrase ${SALON_PHRASES})
  get_filename_component(file_name "${phrase}" NAME)
  string(REPLACE ".phrase.json" "" name "${file_name}")
  set(clip "${sound_dir}/${name}.wav")
  # No chorus: its sweep would not repeat with the music's loop. Reverb is kept; it folds cleanly.
  add_custom_command(OUTPUT "${clip}"
    COMMAND soundbuild midi "${phrase}" "${work_dir}/${name}.mid"
    COMMAND "${SALON_FLUIDSYNTH}" -n -i -q -C 0 -R 1 -r 44100 -F "${work_dir}/${name}.wav"
            "${SALON_SOUND_FONT}" "${work_dir}/${name}.mid"
    COMMAND soundbuild finish "${phrase}" "${work_dir}/${name}.wav" "${clip}"
    DEPENDS "${phrase}" "${SALON_SOUND_FONT}" soundbuild
    COMMENT "Rendering the sound ${name}"
    VERBATIM)
  list(APPEND rendered "${clip}")
endforeach()
add_custom_target(sounds ALL DEPENDS ${rendered})
set(SALON_SOUNDS_RENDERED ON)
