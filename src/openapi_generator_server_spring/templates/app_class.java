package {{packageName}};

import org.springframework.boot.SpringApplication;
import org.springframework.boot.autoconfigure.SpringBootApplication;

@SpringBootApplication
public class {{className}} {
    public static void main(String[] args) {
        SpringApplication.run({{className}}.class, args);
    }
}