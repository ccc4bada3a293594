# Sourced by the scripts that compile generated Spring projects: sets `classpath` to the Debian
# packages of Spring Web, Spring Context, Jakarta Validation, Jackson annotations and JUnit 5, or
# exits with 77 (skipped) when javac or one of them is missing; `require_jars` checks others.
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
