# Sourced by the scripts that compile generated Spring projects: sets `classpath` to the Debian
# packages of Spring Web, Spring Context, Jakarta Validation, Jackson annotations and JUnit 5, or
# exits with 77 (skipped) when javac or one of them is missing; `require_jars` checks others.
# `runtime_jars` and `web_jars` list what starting a context and matching requests need beyond.
classpath_jars=(
  /usr/share/maven-repo/org/springframework/spring-web/4.3.30.RELEASE/spring-web-4.3.30.RELEASE.jar
  /usr/share/maven-repo/org/springframework/spring-context/4.3.30.RELEASE/spring-context-4.3.30.RELEASE.jar
  /usr/share/java/jakarta-validation-api.jar
  /usr/share/java/jackson-annotations.jar
  /usr/share/java/junit-jupiter-api.jar
  /usr/share/java/apiguardian-api.jar
)
if ! command -v javac >/dev/null; then
  echo "javac not found (Debian package openjdk-17-jdk-headless; see scripts/install-deps)"
  exit 77
fi
# Exits with 77 (skipped), naming it, when one of the given jars is missing.
require_jars() {
  local jar
  for jar in "$@"; do
    if [[ ! -f "$jar" ]]; then
      echo "$jar not found (see scripts/install-deps)"
      exit 77
    fi
  done
}
require_jars "${classpath_jars[@]}"
classpath=$(IFS=:; echo "${classpath_jars[*]}")

spring_repo=/usr/share/maven-repo/org/springframework
runtime_jars=(
  $spring_repo/spring-beans/4.3.30.RELEASE/spring-beans-4.3.30.RELEASE.jar
  $spring_repo/spring-core/4.3.30.RELEASE/spring-core-4.3.30.RELEASE.jar
  $spring_repo/spring-aop/4.3.30.RELEASE/spring-aop-4.3.30.RELEASE.jar
  $spring_repo/spring-expression/4.3.30.RELEASE/spring-expression-4.3.30.RELEASE.jar
  /usr/share/java/commons-logging.jar
)
# Spring MVC's request mapping, its mock requests and the servlet API they use.
web_jars=(
  $spring_repo/spring-webmvc/4.3.30.RELEASE/spring-webmvc-4.3.30.RELEASE.jar
  $spring_repo/spring-test/4.3.30.RELEASE/spring-test-4.3.30.RELEASE.jar
  /usr/share/java/servlet-api.jar
)
