/*
 * Runs the JNI bridge against a real Java VM holding small test versions of the host classes.
 * Calls go from `GlobalData` through the bridge into static Java methods, and the exit answer
 * comes back through the native `gameExit` to the director. The VM and the static Java fields
 * outlive a test, so `SetUp` resets the fields and attaches the bridge again, and `TearDown`
 * uninstalls it.
 */
#include "Services/JniHostBridge.h"

#include <gtest/gtest.h>
#include <jni.h>

#include <string>

#include "Data/GlobalData.h"
#include "Services/HostBridge.h"
#include "engine/jni/JniHelper.h"
#include "tests/support/EngineTest.h"

#if defined(__SANITIZE_ADDRESS__)
// The Java VM keeps its own allocations until the process ends; they are not ours.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its plain C name and reads one pattern per line; leaks
    // with a matching library in their stack are not reported.
    return "leak:libjvm.so\nleak:libjava.so\n";
}
#endif

namespace {

using engine::JniHelper;

// JNI class names use slashes, not dots.
constexpr const char* kTestPackage = "animalrun/testhost";

/// One Java VM for the whole program (a process can create only one).
JavaVM* javaVM() {
    // The lambda runs at the first call only. A failed start is remembered as null too, so every
    // later `SetUp` stops at its check instead of trying again.
    static JavaVM* vm = [] {
        JavaVM* created = nullptr;
        JNIEnv* env = nullptr;
        // The options below point into this string, so it has to live until the VM has been
        // created.
        std::string classPath = std::string("-Djava.class.path=") + JNI_TEST_CLASSPATH;
        JavaVMOption options[2];
        options[0].optionString = const_cast<char*>(classPath.c_str());
        // Keeps the VM from installing some of its signal handlers, which leaves those signals to
        // the test program.
        options[1].optionString = const_cast<char*>("-Xrs");
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = 2;
        args.options = options;
        // An option the VM does not know makes the start fail rather than being skipped.
        args.ignoreUnrecognized = JNI_FALSE;
        // Creating the VM also attaches the calling thread to it. The cast on the null return
        // gives both returns of the lambda the same type, which its deduced result needs.
        if (JNI_CreateJavaVM(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK)
            return static_cast<JavaVM*>(nullptr);
        return created;
    }();
    return vm;
}

class JniBridge : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_NE(javaVM(), nullptr);
        ASSERT_TRUE(JniHostBridge::attach(javaVM(), kTestPackage));
        env = JniHelper::getEnv();
        ASSERT_NE(env, nullptr);
        // `FindClass` gives local references, good only on the thread that asked for them, so they
        // are looked up for each test and used on the test thread.
        payClass = env->FindClass("animalrun/testhost/PayManger");
        analyticsClass = env->FindClass("animalrun/testhost/umManger");
        ASSERT_NE(payClass, nullptr);
        ASSERT_NE(analyticsClass, nullptr);
        // Static fields keep their values from test to test; without these resets, counts and
        // answers of an earlier test would leak into this one.
        setInt(payClass, "backCalls", 0);
        setInt(payClass, "answer", 0);
        setBool(payClass, "available", true);
        setBool(analyticsClass, "available", true);
        jfieldID events = env->GetStaticFieldID(payClass, "events", "Ljava/util/ArrayList;");
        jobject list = env->GetStaticObjectField(payClass, events);
        env->CallVoidMethod(list, env->GetMethodID(env->GetObjectClass(list), "clear", "()V"));
    }
    void TearDown() override {
        // A Java exception left pending would disturb the JNI calls that follow, so every test has
        // to end without one.
        EXPECT_FALSE(env->ExceptionCheck());
        HostBridge::install(nullptr);
        EngineTest::TearDown();
    }
    void setInt(jclass type, const char* name, int value) {
        // "I" is the JNI signature of an int field; the boolean setter below uses "Z". The
        // signature must match the Java declaration or the field is not found.
        env->SetStaticIntField(type, env->GetStaticFieldID(type, name, "I"), value);
    }
    void setBool(jclass type, const char* name, bool value) {
        env->SetStaticBooleanField(type, env->GetStaticFieldID(type, name, "Z"), value ? JNI_TRUE : JNI_FALSE);
    }
    int backCalls() { return env->GetStaticIntField(payClass, env->GetStaticFieldID(payClass, "backCalls", "I")); }
    std::string events() {
        auto text = static_cast<jstring>(env->CallStaticObjectMethod(
            payClass, env->GetStaticMethodID(payClass, "eventList", "()Ljava/lang/String;")));
        // These characters belong to the VM until they are released, so they are copied into `out`
        // first.
        const char* chars = env->GetStringUTFChars(text, nullptr);
        std::string out = chars;
        env->ReleaseStringUTFChars(text, chars);
        return out;
    }

    JNIEnv* env = nullptr;
    jclass payClass = nullptr;
    jclass analyticsClass = nullptr;
};

TEST_F(JniBridge, ExitConfirmationAnswerComesBackThroughGameExit) {
    struct Case {
        int answer;
        bool ends;
    };
    const Case cases[] = {{0, false}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        director().reset();
        setInt(payClass, "answer", c.answer);
        // The counter goes on over the rows of this test, so each row compares with its value just
        // before the call.
        int before = backCalls();
        GlobalData::getInstance()->callExit();
        EXPECT_EQ(backCalls(), before + 1);
        EXPECT_EQ(director().isEndRequested(), c.ends);
    }
}

TEST_F(JniBridge, HostCallsTheNativeDirectly) {
    jmethodID gameExitMethod = env->GetStaticMethodID(payClass, "gameExit", "(I)V");
    ASSERT_NE(gameExitMethod, nullptr);
    // Answer 1 goes first: once 2 has asked for the end, the request stays set and a later check
    // for false would mean nothing.
    env->CallStaticVoidMethod(payClass, gameExitMethod, 1);
    EXPECT_FALSE(director().isEndRequested());
    env->CallStaticVoidMethod(payClass, gameExitMethod, 2);
    EXPECT_TRUE(director().isEndRequested());
}

TEST_F(JniBridge, AnalyticsEventsReachUMItemInOrder) {
    GlobalData::getInstance()->callUM("role1_use");
    GlobalData::getInstance()->callUM("role4_use");
    GlobalData::getInstance()->callUM("guide_step16");
    EXPECT_EQ(events(), "role1_use,role4_use,guide_step16");
}

TEST_F(JniBridge, MissingHostObjectsDropTheCall) {
    setBool(analyticsClass, "available", false);
    GlobalData::getInstance()->callUM("role1_use");
    EXPECT_EQ(events(), "");
    setBool(payClass, "available", false);
    // Answer 2 would end the game if the call got through, so the director's state also shows that
    // it was dropped.
    setInt(payClass, "answer", 2);
    GlobalData::getInstance()->callExit();
    EXPECT_EQ(backCalls(), 0);
    EXPECT_FALSE(director().isEndRequested());
}

TEST_F(JniBridge, HostClassesInAnotherPackageAreNotFound) {
    // The bridge from `SetUp` stays installed and only the package changes, so both calls reach it
    // but find no host class. A failed class lookup raises a Java exception, which has to be
    // cleared before control returns here.
    JniHelper::setHostPackage("no/such/package");
    GlobalData::getInstance()->callUM("role1_use");
    GlobalData::getInstance()->callExit();
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(events(), "");
    EXPECT_EQ(backCalls(), 0);
    // Uninstalled first, so that the null below shows that a failed `attach` installs nothing.
    HostBridge::install(nullptr);
    EXPECT_FALSE(JniHostBridge::attach(javaVM(), "no/such/package"));
    EXPECT_EQ(HostBridge::current(), nullptr);
    EXPECT_FALSE(JniHostBridge::attach(javaVM())) << "the phone's package is not the test host's";
}

}  // namespace
