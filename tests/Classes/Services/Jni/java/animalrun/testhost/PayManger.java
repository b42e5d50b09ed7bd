package animalrun.testhost;

import java.util.ArrayList;

/** Stand-in for the host's exit dialog and analytics receiver. */
public class PayManger {
    static final PayManger instance = new PayManger();

    public static int backCalls = 0;
    /** What the exit dialog answers: 0 no answer, else the value handed to gameExit. */
    public static int answer = 0;
    public static boolean available = true;
    public static final ArrayList<String> events = new ArrayList<>();

    public static Object getInstance() {
        return available ? instance : null;
    }

    public void backCall() {
        backCalls++;
        if (answer != 0) gameExit(answer);
    }

    public void UMItem(String name) {
        events.add(name);
    }

    public static String eventList() {
        return String.join(",", events);
    }

    public static native void gameExit(int type);
}
