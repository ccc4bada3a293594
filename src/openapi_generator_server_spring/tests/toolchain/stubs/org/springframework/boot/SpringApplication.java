package org.springframework.boot;

// Stands in for Spring Boot, which is not packaged here: only what the generated application class
// calls, so that the generated project compiles.
public final class SpringApplication {
    private SpringApplication() {}

    public static Object run(Class<?> primarySource, String... args) {
        return null;
    }
}
