# The JNI bridge test starts a Java VM with small host classes of our own,
# compiled here by javac.
find_package(Java COMPONENTS Development REQUIRED)
find_package(JNI REQUIRED COMPONENTS JVM)
set(JNI_TEST_JAVA_DIR ${CMAKE_CURRENT_LIST_DIR}/java)
set(JNI_TEST_CLASSES ${CMAKE_CURRENT_BINARY_DIR}/jni_test_classes)
set(JNI_TEST_SOURCES ${JNI_TEST_JAVA_DIR}/animalrun/testhost/PayManger.java
                     ${JNI_TEST_JAVA_DIR}/animalrun/testhost/umManger.java)
add_custom_command(
  OUTPUT ${JNI_TEST_CLASSES}/animalrun/testhost/PayManger.class ${JNI_TEST_CLASSES}/animalrun/testhost/umManger.class
  COMMAND ${CMAKE_COMMAND} -E make_directory ${JNI_TEST_CLASSES}
  COMMAND ${Java_JAVAC_EXECUTABLE} -d ${JNI_TEST_CLASSES} ${JNI_TEST_SOURCES}
  DEPENDS ${JNI_TEST_SOURCES}
  COMMENT "Compiling the Java host stand-ins of the JNI test")
add_custom_target(jni_test_classes DEPENDS ${JNI_TEST_CLASSES}/animalrun/testhost/PayManger.class)
add_dependencies(test_Classes_Services_Jni jni_test_classes)
target_link_libraries(test_Classes_Services_Jni PRIVATE ${JAVA_JVM_LIBRARY})
target_compile_definitions(test_Classes_Services_Jni PRIVATE JNI_TEST_CLASSPATH="${JNI_TEST_CLASSES}")
