/*
 * Exercises the Java project and its source files over an in-memory file system. It covers where
 * files land in the Maven layout, how failures are reported, which imports a file keeps and in
 * what order, and how a class or annotation is written as a simple or a qualified name depending
 * on what the file already uses. Each test builds its own Project on a MemoryFileSystem, so
 * whatever save writes can be read back. Lookups take paths relative to the project root, while
 * path() and the saved files carry the prefix given to setPath.
 */
#include "corvane/code_morph_java/project.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "corvane/code_morph_java/annotation.h"
#include "corvane/foundation/filesystem.h"

namespace corvane::code_morph::java {
namespace {

using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// The same qualified name may be both a main and a test file; the two land in different trees.
TEST(JavaProject, ClassesLandInTheMavenLayoutWithTheirPackage) {
  MemoryFileSystem fs;
  Project project(&fs);
  project.setPath("out");
  SourceFile* const controller = project.addSourceFileFromQName("com.example.api.PetController");
  SourceFile* const test = project.addTestFileFromQName("com.example.api.PetController");
  EXPECT_EQ(controller->path(), "out/src/main/java/com/example/api/PetController.java");
  EXPECT_EQ(controller->packageName(), "com.example.api");
  EXPECT_EQ(test->path(), "out/src/test/java/com/example/api/PetController.java");
  EXPECT_TRUE(project.hasSourceFileForQName("com.example.api.PetController"));
  EXPECT_FALSE(project.hasSourceFileForQName("com.example.api.Pet"));
  // A lookup with the root-relative path returns the very pointer that was added, and
  // getOrCreateSourceFile returns that existing file instead of making a second one.
  EXPECT_EQ(project.sourceFile("src/main/java/com/example/api/PetController.java"), controller);
  EXPECT_EQ(project.getOrCreateSourceFile("src/main/java/com/example/api/PetController.java"),
            controller);
  // Any path is accepted, not only Java sources under the Maven tree.
  EXPECT_NE(project.getOrCreateSourceFile("README.md"), nullptr);
  controller->setText("class PetController {}");
  // Save writes every stored file: a file whose text was never set is written empty, and README.md
  // exists after it.
  project.save();
  EXPECT_EQ(fs.read("out/src/main/java/com/example/api/PetController.java"),
            "class PetController {}");
  EXPECT_EQ(fs.read("out/src/test/java/com/example/api/PetController.java"), "");
  EXPECT_TRUE(fs.exists("out/README.md"));
}

TEST(JavaProject, FailuresNameWhatIsWrong) {
  MemoryFileSystem fs;
  Project project(&fs);
  project.addSourceFileFromQName("com.example.Pet");
  // A duplicate is reported as std::runtime_error with the root-relative path, not the "out"-style
  // full path.
  EXPECT_THAT([&] { project.addSourceFileFromQName("com.example.Pet"); },
              ThrowsMessage<std::runtime_error>(
                  StrEq("Source file already exists: src/main/java/com/example/Pet.java")));
  EXPECT_THAT(
      [&] { project.sourceFile("src/main/java/Nope.java"); },
      ThrowsMessage<std::runtime_error>(StrEq("Source file not found: src/main/java/Nope.java")));
  // Without a package the file is added, then refused its package.
  EXPECT_THAT([&] { project.addSourceFileFromQName("Foo"); },
              ThrowsMessage<std::invalid_argument>(StrEq("Invalid package name: ''")));
  // The failed add still left the file registered with an empty package, so a caller that catches
  // the exception has a file it must handle.
  EXPECT_EQ(project.sourceFile("src/main/java/Foo.java")->packageName(), "");
}

// Duplicates collapse to one entry, a class of the file's own package is dropped,
// "java.lang.Integer" is dropped but "java.lang.reflect.Method" is kept, and empty or unqualified
// names are ignored. What remains is sorted. Removing an import the file lacks changes nothing.
TEST(JavaSourceFile, ImportsOnlyWhatTheFileNeeds) {
  MemoryFileSystem fs;
  Project project(&fs);
  SourceFile* const file = project.addSourceFileFromQName("com.example.model.Dto");
  file->addImport("com.example.model.Pet");
  file->addImport("java.util.List");
  file->addImport("java.util.List");
  file->addImport("java.lang.Integer");
  file->addImport("java.lang.reflect.Method");
  file->addImport("");
  file->addImport("String");
  file->addImport("com.b.A");
  EXPECT_THAT(file->imports(),
              ElementsAre("com.b.A", "java.lang.reflect.Method", "java.util.List"));
  EXPECT_TRUE(file->hasImport("java.util.List"));
  file->removeImport("java.util.List");
  file->removeImport("java.util.Map");
  EXPECT_FALSE(file->hasImport("java.util.List"));
  file->clearImports();
  EXPECT_TRUE(file->imports().empty());
}

// A simple name stands for one class in a file: the class the file declares, or the first class
// that claims it there; every other class of that name is written by its qualified name.
TEST(JavaSourceFile, WritesAClassQualifiedWhereItsSimpleNameIsTaken) {
  // Traced against the rule above: the file declares PetsService, so the dto PetsService is
  // qualified. "org.x.Pet" was imported first, so "com.y.Pet" is qualified. The own-package Owner
  // is simple, so "com.z.Owner" is qualified. "com.example.dto.Tag" claims "Tag" first and is
  // imported, so the same-package Tag that comes later is qualified. "String" is written plain and
  // not imported.
  MemoryFileSystem fs;
  Project project(&fs);
  SourceFile* const file = project.addSourceFileFromQName("com.example.pets.PetsService");
  file->addImport("org.x.Pet");
  struct Case {
    char const* qname;
    char const* text;
  };
  for (auto const& [qname, text] :
       std::vector<Case>{{"com.example.dto.PetsService", "com.example.dto.PetsService"},
                         {"com.y.Pet", "com.y.Pet"},
                         {"org.x.Pet", "Pet"},
                         {"com.example.pets.Owner", "Owner"},
                         {"com.z.Owner", "com.z.Owner"},
                         {"com.example.dto.Tag", "Tag"},
                         {"com.example.pets.Tag", "com.example.pets.Tag"},
                         {"String", "String"}}) {
    EXPECT_EQ(file->typeReference(qname), text) << qname;
  }
  // typeReference adds an import for each class it writes by simple name from another package.
  EXPECT_THAT(file->imports(), ElementsAre("com.example.dto.Tag", "org.x.Pet"));
  // An import removed gives its name back.
  file->removeImport("org.x.Pet");
  // With the import gone, "Pet" is free, so "com.y.Pet" now takes it and is imported in turn.
  EXPECT_EQ(file->typeReference("com.y.Pet"), "Pet");
  EXPECT_THAT(file->imports(), ElementsAre("com.example.dto.Tag", "com.y.Pet"));
  // A qualified name whose class part starts in lower case is refused.
  EXPECT_THROW(file->typeReference("com.x.lower"), std::invalid_argument);
}

// An annotation is written as any other class is: qualified where its simple name is another
// class's, its arguments kept.
TEST(JavaSourceFile, WritesAnAnnotationQualifiedWhereItsSimpleNameIsTaken) {
  // Claims "Size" for the dto class before any annotation is written, so the jakarta Size below
  // must be qualified.
  MemoryFileSystem fs;
  Project project(&fs);
  SourceFile* const file = project.addSourceFileFromQName("com.example.pets.PetsController");
  EXPECT_EQ(file->typeReference("com.example.dto.Size"), "Size");
  std::string const size = jakarta::constraints::SIZE.import;
  struct Case {
    Annotation annotation;
    char const* text;
  };
  // Traced: "@Size" is qualified and keeps its arguments. NOT_NULL claims "NotNull" and is
  // imported, so "org.x.NotNull" is qualified. "@PetsController()" clashes with the file's own
  // class. An empty annotation gives empty text.
  for (auto const& [annotation, text] :
       std::vector<Case>{{{"@Size(min = 1, max = 5)", size},
                          "@jakarta.validation.constraints.Size(min = 1, max = 5)"},
                         {jakarta::constraints::NOT_NULL, "@NotNull"},
                         {{"@NotNull", "org.x.NotNull"}, "@org.x.NotNull"},
                         {{"@PetsController()", "org.x.PetsController"}, "@org.x.PetsController()"},
                         {{"", ""}, ""}}) {
    EXPECT_EQ(file->annotationReference(annotation), text) << annotation.text;
  }
  EXPECT_THAT(file->imports(),
              ElementsAre("com.example.dto.Size", "jakarta.validation.constraints.NotNull"));
  struct Wrong {
    char const* text;
    char const* message;
  };
  // The text must start with "@" and its name must equal the last segment of the import exactly:
  // "@Sized" and "@Siz" differ from "Size", and "Size" lacks the "@".
  for (auto const& [text, message] : std::vector<Wrong>{
           {"@Sized(max = 5)",
            "Annotation '@Sized(max = 5)' does not name 'jakarta.validation.constraints.Size'"},
           {"Size", "Annotation 'Size' does not name 'jakarta.validation.constraints.Size'"},
           {"@Siz", "Annotation '@Siz' does not name 'jakarta.validation.constraints.Size'"}}) {
    EXPECT_THAT(
        [&] {
          file->annotationReference({text, size});
        },
        ThrowsMessage<std::invalid_argument>(StrEq(message)))
        << text;
  }
}

// The last segment must be a class name, so "*" fails. The rest must be a package name, so the
// nested "com.x.Outer.Inner" fails on the package "com.x.Outer".
TEST(JavaSourceFile, InvalidNamesAreRefused) {
  MemoryFileSystem fs;
  Project project(&fs);
  SourceFile* const file = project.addSourceFileFromQName("com.example.Dto");
  struct Case {
    char const* qname;
    char const* message;
  };
  for (auto const& [qname, message] :
       std::vector<Case>{{"org.springframework.web.bind.annotation.*", "Invalid class name: '*'"},
                         {"com.x.Outer.Inner", "Invalid package name: 'com.x.Outer'"},
                         {"com.x.lower", "Invalid class name: 'lower'"}}) {
    EXPECT_THAT([&] { file->addImport(qname); },
                ThrowsMessage<std::invalid_argument>(StrEq(message)))
        << qname;
  }
  // A refused import leaves the list as it was, and a refused package leaves the old package in
  // place.
  EXPECT_TRUE(file->imports().empty());
  EXPECT_THROW(file->setPackageName("Com.example"), std::invalid_argument);
  EXPECT_EQ(file->packageName(), "com.example");
}

}  // namespace
}  // namespace corvane::code_morph::java
