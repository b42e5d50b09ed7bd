package animalrun.testhost;

/** Stand-in for the host's analytics object; it hands out the PayManger instance. */
public class umManger {
    public static boolean available = true;

    public static Object getInstance() {
        return available ? PayManger.instance : null;
    }
}
