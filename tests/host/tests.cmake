# The play-through drives the real host program.
add_dependencies(test_host animalrun)
target_compile_definitions(test_host PRIVATE ANIMALRUN_HOST_PROGRAM="$<TARGET_FILE:animalrun>")
