import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Paths;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashMap;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.springframework.context.annotation.AnnotationConfigApplicationContext;
import org.springframework.core.DefaultParameterNameDiscoverer;
import org.springframework.core.MethodParameter;
import org.springframework.mock.web.MockHttpServletRequest;
import org.springframework.web.bind.annotation.PathVariable;
import org.springframework.web.bind.annotation.RequestMethod;
import org.springframework.web.context.request.ServletWebRequest;
import org.springframework.web.method.HandlerMethod;
import org.springframework.web.servlet.HandlerExecutionChain;
import org.springframework.web.servlet.mvc.method.RequestMappingInfo;
import org.springframework.web.servlet.mvc.method.annotation.PathVariableMethodArgumentResolver;
import org.springframework.web.servlet.mvc.method.annotation.RequestMappingHandlerMapping;

// Asks Spring MVC's own request matching which handler method each operation of a document
// reaches. Starts an application context over the generated packages, maps their controllers as
// a dispatcher servlet would (no suffix or trailing-slash matching, as current Spring does), and
// for every operation ("METHOD<TAB>path" lines of the file given) sends a mock request whose path
// has a distinctive value for each template variable. The operation must reach the one handler
// whose mapping states its method and path, and Spring's path-variable resolver must give every
// template variable to exactly one parameter of that handler (a parameter named like a variable,
// that variable's). An operation whose requests another route of the document matches too, and
// which Spring gives to that more specific route, is noted as shadowed, not failed: the document's
// routes overlap. Prints what went wrong and exits with 1 on any mismatch, with 2 when the
// context or the mapping cannot start (two handlers of one route, two beans of one name).
//
// Usage: java CheckRoutes OPERATIONS_FILE PACKAGE...
public final class CheckRoutes {
    private static final Pattern TEMPLATE_VARIABLE = Pattern.compile("\\{([^{}/]+)\\}");

    private final RequestMappingHandlerMapping mapping;
    private final PathVariableMethodArgumentResolver pathVariables =
            new PathVariableMethodArgumentResolver();
    private final List<String> faults = new ArrayList<>();
    private final List<String> overlaps = new ArrayList<>();
    private final Map<RequestMethod, List<String>> documentPaths = new HashMap<>();

    private CheckRoutes(RequestMappingHandlerMapping mapping) {
        this.mapping = mapping;
    }

    public static void main(String[] args) throws IOException {
        List<String> operations = Files.readAllLines(Paths.get(args[0]), StandardCharsets.UTF_8);
        String[] packages = Arrays.copyOfRange(args, 1, args.length);
        try (AnnotationConfigApplicationContext context =
                new AnnotationConfigApplicationContext(packages)) {
            RequestMappingHandlerMapping mapping;
            try {
                mapping = startMapping(context);
            } catch (RuntimeException startFailure) {
                System.out.println("the request mapping did not start: " + startFailure.getMessage());
                System.exit(2);
                return;
            }
            CheckRoutes check = new CheckRoutes(mapping);
            for (String operation : operations) {
                String[] methodAndPath = operation.split("\t", 2);
                check.documentPaths.computeIfAbsent(RequestMethod.valueOf(methodAndPath[0]),
                        method -> new ArrayList<>()).add(methodAndPath[1]);
            }
            for (String operation : operations) {
                String[] methodAndPath = operation.split("\t", 2);
                check.checkOperation(RequestMethod.valueOf(methodAndPath[0]), methodAndPath[1]);
            }
            check.faults.forEach(System.out::println);
            check.overlaps.forEach(overlap -> System.out.println("note: " + overlap));
            System.out.println(operations.size() + " operations checked, " + check.faults.size()
                    + " faults, " + check.overlaps.size() + " shadowed by overlapping routes");
            if (!check.faults.isEmpty()) {
                System.exit(1);
            }
        }
    }

    private static RequestMappingHandlerMapping startMapping(
            AnnotationConfigApplicationContext context) {
        RequestMappingHandlerMapping mapping = new RequestMappingHandlerMapping();
        mapping.setUseSuffixPatternMatch(false);
        mapping.setUseTrailingSlashMatch(false);
        mapping.setApplicationContext(context);
        mapping.afterPropertiesSet();
        return mapping;
    }

    private void checkOperation(RequestMethod method, String path) {
        String operation = method + " " + path;
        HandlerMethod expected = statedHandler(method, path);
        if (expected == null) {
            return;
        }
        Map<String, String> samples = sampleValues(path);
        MockHttpServletRequest request = new MockHttpServletRequest(method.name(), requestUri(path, samples));
        request.setCharacterEncoding("UTF-8");
        Object reached;
        try {
            HandlerExecutionChain chain = mapping.getHandler(request);
            reached = chain == null ? null : chain.getHandler();
        } catch (Exception matchFailure) {
            faults.add(operation + ": no handler chosen: " + matchFailure.getMessage());
            return;
        }
        if (!(reached instanceof HandlerMethod)
                || !((HandlerMethod) reached).getMethod().equals(expected.getMethod())) {
            String overlapping = overlappingRoute(method, path, samples, (HandlerMethod) reached);
            if (overlapping != null) {
                overlaps.add(operation + ": shadowed by the document's own " + overlapping
                        + ", which matches its requests too and is more specific to Spring");
                return;
            }
            faults.add(operation + " (as " + request.getRequestURI() + "): expected "
                    + expected.getShortLogMessage() + ", reached " + describe(reached));
            return;
        }
        checkPathVariables(operation, expected, samples, request);
    }

    // Another route of the document, of the same method, that the operation's request matches by
    // the document's own templates (each variable one or more characters other than "/") and
    // whose handler Spring reached: two routes of the document overlap, and Spring serves the
    // more specific one. Null when the reached handler is no such route's.
    private String overlappingRoute(RequestMethod method, String path, Map<String, String> samples,
            HandlerMethod reached) {
        if (reached == null) {
            return null;
        }
        String filled = fill(path, samples);
        for (String other : documentPaths.getOrDefault(method, List.of())) {
            if (!other.equals(path) && templateRegex(other).matcher(filled).matches()
                    && statedBy(method, other).contains(reached.getMethod())) {
                return method + " " + other;
            }
        }
        return null;
    }

    private static Pattern templateRegex(String path) {
        StringBuilder regex = new StringBuilder();
        int literalStart = 0;
        Matcher matcher = TEMPLATE_VARIABLE.matcher(path);
        while (matcher.find()) {
            regex.append(Pattern.quote(path.substring(literalStart, matcher.start()))).append("[^/]+");
            literalStart = matcher.end();
        }
        return Pattern.compile(regex.append(Pattern.quote(path.substring(literalStart))).toString());
    }

    private List<java.lang.reflect.Method> statedBy(RequestMethod method, String path) {
        List<java.lang.reflect.Method> stating = new ArrayList<>();
        for (Map.Entry<RequestMappingInfo, HandlerMethod> entry :
                mapping.getHandlerMethods().entrySet()) {
            RequestMappingInfo info = entry.getKey();
            if (info.getPatternsCondition().getPatterns().contains(path)
                    && info.getMethodsCondition().getMethods().contains(method)) {
                stating.add(entry.getValue().getMethod());
            }
        }
        return stating;
    }

    // The handler whose mapping states the operation's method and path, or null (with the fault
    // noted) when none or several do.
    private HandlerMethod statedHandler(RequestMethod method, String path) {
        List<java.lang.reflect.Method> stating = statedBy(method, path);
        if (stating.size() != 1) {
            faults.add(method + " " + path + ": " + stating.size() + " handlers state this route");
            return null;
        }
        for (HandlerMethod handler : mapping.getHandlerMethods().values()) {
            if (handler.getMethod().equals(stating.get(0))) {
                return handler;
            }
        }
        return null;
    }

    private void checkPathVariables(String operation, HandlerMethod handler,
            Map<String, String> samples, MockHttpServletRequest request) {
        Map<String, String> variableOfSample = new HashMap<>();
        samples.forEach((variable, sample) -> variableOfSample.put(sample, variable));
        Map<String, String> boundBy = new HashMap<>();
        ServletWebRequest webRequest = new ServletWebRequest(request);
        for (MethodParameter parameter : handler.getMethodParameters()) {
            if (!parameter.hasParameterAnnotation(PathVariable.class)) {
                continue;
            }
            parameter.initParameterNameDiscovery(new DefaultParameterNameDiscoverer());
            String javaName = parameter.getParameterName();
            Object value;
            try {
                value = pathVariables.resolveArgument(parameter, null, webRequest, null);
            } catch (Exception bindFailure) {
                faults.add(operation + ": parameter " + javaName + " of "
                        + handler.getShortLogMessage() + " is not bound: " + bindFailure.getMessage());
                continue;
            }
            String variable = variableOfSample.get(String.valueOf(value));
            if (variable == null || boundBy.containsKey(variable)
                    || (samples.containsKey(javaName) && !javaName.equals(variable))) {
                faults.add(operation + ": parameter " + javaName + " of "
                        + handler.getShortLogMessage() + " got " + value + " (variable " + variable
                        + (boundBy.containsKey(variable) ? ", already bound to " + boundBy.get(variable) : "")
                        + ")");
            }
            if (variable != null) {
                boundBy.putIfAbsent(variable, javaName);
            }
        }
        for (String variable : samples.keySet()) {
            if (!boundBy.containsKey(variable)) {
                faults.add(operation + ": variable {" + variable + "} reaches no parameter of "
                        + handler.getShortLogMessage());
            }
        }
    }

    // A value for each template variable that no literal segment and no other variable has.
    private static Map<String, String> sampleValues(String path) {
        Map<String, String> samples = new LinkedHashMap<>();
        Matcher matcher = TEMPLATE_VARIABLE.matcher(path);
        while (matcher.find()) {
            samples.putIfAbsent(matcher.group(1), "Zq" + samples.size() + "x");
        }
        return samples;
    }

    // The path with each variable replaced by its sample, every byte outside the unreserved
    // characters and "/" percent-encoded, as a client would send it.
    private static String requestUri(String path, Map<String, String> samples) {
        StringBuilder uri = new StringBuilder();
        for (byte b : fill(path, samples).getBytes(StandardCharsets.UTF_8)) {
            char c = (char) (b & 0xff);
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')
                    || "-._~/".indexOf(c) >= 0) {
                uri.append(c);
            } else {
                uri.append(String.format("%%%02X", b & 0xff));
            }
        }
        return uri.toString();
    }

    private static String fill(String path, Map<String, String> samples) {
        StringBuffer filled = new StringBuffer();
        Matcher matcher = TEMPLATE_VARIABLE.matcher(path);
        while (matcher.find()) {
            matcher.appendReplacement(filled, Matcher.quoteReplacement(samples.get(matcher.group(1))));
        }
        return matcher.appendTail(filled).toString();
    }

    private static String describe(Object handler) {
        if (handler instanceof HandlerMethod) {
            return ((HandlerMethod) handler).getShortLogMessage();
        }
        return handler == null ? "no handler" : handler.toString();
    }
}
