import org.springframework.context.annotation.AnnotationConfigApplicationContext;

// Starts a Spring application context over the packages given as arguments, scanning them for
// components as the generated application's own component scan would, and prints the name of
// every bean it defined. A context that cannot start (two beans of one name) ends with the
// exception and a non-zero exit status.
public final class StartContext {
    private StartContext() {}

    public static void main(String[] packages) {
        try (AnnotationConfigApplicationContext context =
                new AnnotationConfigApplicationContext(packages)) {
            for (String name : context.getBeanDefinitionNames()) {
                System.out.println(name);
            }
        }
    }
}
