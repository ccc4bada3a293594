/*
 * Builds the node tree of one template from its source in a single recursive-descent pass.
 * parseBody scans for the next opening delimiter, emits the text before it after whitespace
 * control, and hands each tag to the expression or statement parsers. These read tokens from a
 * TagLexer started at the tag's content. Block statements recurse into parseBody with the keywords
 * that may end them and return once one is found, so each closing tag is matched by the statement
 * that opened it. Callback and template names are resolved against the environment while parsing,
 * and every error goes through fail with the line and column of its offset.
 */
#include "parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "lexer.h"

namespace corvane::tpl::detail {
namespace {

enum class TagKind { none, expression, statement, comment, lineStatement };

struct Opening {
  TagKind kind = TagKind::none;
  std::size_t at = 0;       // where the opening delimiter starts
  std::size_t content = 0;  // where the tag's content starts, after the delimiter and marker
  char marker = '\0';       // '-' or '+' right after the opening delimiter
};

// A statement keyword that ended a body, with the offset where its tag opened; an empty keyword
// means the text ended first.
struct Terminator {
  std::string_view keyword;
  std::size_t offset = 0;
};

// Deeper nesting is refused rather than risking the stack of the recursive parser.
constexpr int kMaxNesting = 256;

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// "{%-" strips the blanks that end the text before it, but only when they fill the text's last
// line, so the line break before them stays.
std::string_view stripBlankLastLine(std::string_view text) {
  // Examples: "a\n  " becomes "a\n" and "  " becomes empty, while "a  " stays as it is because its
  // blanks share a line with text.
  std::size_t end = text.size();
  while (end > 0 && isBlank(text[end - 1])) --end;
  if (end == 0 || text[end - 1] == '\n' || text[end - 1] == '\r') return text.substr(0, end);
  return text;
}

class Parser {
 public:
  // openers_ holds pointers into settings_, which must outlive the parser; settings_ is declared
  // earlier, so it is already bound when those pointers are taken.
  Parser(TemplateImpl& target, Settings const& settings, CallbackTable const& callbacks,
         TemplateStore const& templates)
      : target_(target),
        source_(target.source),
        settings_(settings),
        callbacks_(callbacks),
        templates_(templates) {
    for (auto const* open :
         {&settings_.expressionOpen, &settings_.statementOpen, &settings_.commentOpen}) {
      // Flags every first character of a delimiter, so findOpening compares whole delimiters only
      // at those characters.
      if (!open->empty()) openerStart_[static_cast<unsigned char>((*open)[0])] = true;
    }
    // The longest delimiter wins where one starts another.
    std::sort(openers_.begin(), openers_.end(),
              [](auto const& a, auto const& b) { return a.first->size() > b.first->size(); });
    // An empty delimiter would match everywhere, so it is dropped and that kind of tag cannot
    // occur.
    std::erase_if(openers_, [](auto const& opener) { return opener.first->empty(); });
  }

  void parse() {
    Terminator found;
    // The top level ends only at the end of the text, so no terminators are given.
    target_.nodes = parseBody({}, found);
  }

 private:
  [[noreturn]] void fail(std::size_t offset, std::string const& message) const {
    // Every parse failure ends here as a ParseError that carries the message together with its
    // line and column.
    auto const [line, column] = target_.position(offset);
    throw ParseError(fmt::format("parse error at line {}, column {}: {}", line, column, message),
                     line, column);
  }

  static std::string describe(Token const& token) {
    if (token.kind == TokenKind::end) return "end of tag";
    // An empty token text on anything but the end token means the lexer ran out of input.
    if (token.text.empty()) return "end of text";
    return fmt::format("'{}'", token.text);
  }

  bool startsWith(std::size_t at, std::string_view prefix) const {
    // An empty prefix never matches.
    return !prefix.empty() && source_.substr(at, prefix.size()) == prefix;
  }

  Opening opening(TagKind kind, std::size_t at, std::size_t length) const {
    Opening result{kind, at, at + length, '\0'};
    // Only ordinary tags take a marker; for a line statement, a leading '-' or '+' is content.
    if (kind != TagKind::lineStatement && result.content < source_.size() &&
        (source_[result.content] == '-' || source_[result.content] == '+')) {
      result.marker = source_[result.content];
      ++result.content;
    }
    return result;
  }

  Opening findOpening(std::size_t from) const {
    bool const lineStatements = !settings_.lineStatement.empty();
    // A line statement is recognised only at a line start, meaning the start of the text or right
    // after '\n'.
    bool atLineStart = lineStatements && (from == 0 || source_[from - 1] == '\n');
    for (std::size_t at = from; at < source_.size(); ++at) {
      // The line statement prefix is tried before the delimiters, so it wins when both start at
      // the same place.
      if (atLineStart && startsWith(at, settings_.lineStatement)) {
        return opening(TagKind::lineStatement, at, settings_.lineStatement.size());
      }
      char const c = source_[at];
      if (openerStart_[static_cast<unsigned char>(c)]) {
        for (auto const& [open, kind] : openers_) {
          // openers_ is sorted longest first, so with {{ and { both defined, a double brace is
          // read as {{.
          if (startsWith(at, *open)) return opening(kind, at, open->size());
        }
      }
      // Only '\n' makes the next character a line start; a lone '\r' does not.
      atLineStart = lineStatements && c == '\n';
    }
    // With no tag left, at and content both point to the end, so the caller takes all the
    // remaining text.
    return Opening{TagKind::none, source_.size(), source_.size(), '\0'};
  }

  // lstrip_blocks: the blanks before a statement go only when the statement starts its line.
  std::string_view stripIndent(std::string_view text) const {
    std::string_view const stripped = stripBlankLastLine(text);
    // The text is all blanks when stripping empties it. It then starts a line only if it begins
    // the source or follows a '\n', so blanks after a tag on the same line are kept.
    bool const startsLine = !stripped.empty() || position_ == 0 || source_[position_ - 1] == '\n';
    return startsLine ? stripped : text;
  }

  // Line breaks are skipped too, so a '-' marker can remove several blank lines.
  void skipSpaces() {
    while (position_ < source_.size() && isSpace(source_[position_])) ++position_;
  }

  // Removes at most one line break, "\n" or "\r\n", as trim_blocks asks.
  void skipOneLineBreak() {
    if (startsWith(position_, "\n")) {
      position_ += 1;
    } else if (startsWith(position_, "\r\n")) {
      position_ += 2;
    }
  }

  // Reads text and tags until the end of the text or a statement named in `terminators`, whose
  // keyword is then consumed and reported in `found`, the rest of its tag still to be read.
  NodeList parseBody(std::initializer_list<std::string_view> terminators, Terminator& found) {
    NodeList nodes;
    while (true) {
      Opening const open = findOpening(position_);
      std::string_view text = source_.substr(position_, open.at - position_);
      // A '-' marker strips the blanks before the tag. lstrip_blocks does the same for statements
      // without '+', but only where the statement starts its line.
      if (open.marker == '-') {
        text = stripBlankLastLine(text);
      } else if (settings_.lstripBlocks && open.kind == TagKind::statement && open.marker != '+') {
        text = stripIndent(text);
      }
      // Adjacent tags leave empty text between them, which yields no node.
      if (!text.empty()) nodes.push_back(std::make_unique<TextNode>(position_, text));
      if (open.kind == TagKind::none) {
        position_ = source_.size();
        // found is cleared so callers can tell the end of the text apart from a terminator.
        found = Terminator{};
        return nodes;
      }
      switch (open.kind) {
        case TagKind::expression:
          lexer_ = TagLexer(source_, open.content, settings_.expressionClose);
          nodes.push_back(std::make_unique<PrintNode>(open.at, parseExpression()));
          finishTag(false);
          break;
        case TagKind::comment:
          skipComment(open);
          break;
        case TagKind::statement:
        case TagKind::lineStatement: {
          // Remembered for finishTag, which words its error and applies trim_blocks differently
          // for a line statement.
          isLineStatement_ = open.kind == TagKind::lineStatement;
          lexer_ = TagLexer(source_, open.content,
                            isLineStatement_ ? std::string_view{} : settings_.statementClose);
          Token const keyword = lexer_.next();
          if (keyword.kind != TokenKind::identifier) {
            fail(keyword.offset, fmt::format("expected a statement, got {}", describe(keyword)));
          }
          // A terminator returns before any statement is parsed. The lexer stands just after the
          // keyword, so the caller reads the rest of the tag, such as the if of else if.
          for (auto const terminator : terminators) {
            if (keyword.text == terminator) {
              found = Terminator{keyword.text, open.at};
              return nodes;
            }
          }
          parseStatement(keyword, open, nodes);
          break;
        }
        case TagKind::none:
          break;
      }
    }
  }

  void skipComment(Opening const& open) {
    auto const& close = settings_.commentClose;
    // Comments are found by a plain search, so the first close delimiter ends the comment, even
    // one inside quotes, and comments do not nest.
    auto const end = source_.find(close, open.content);
    if (end == std::string_view::npos) {
      fail(open.at, fmt::format("unterminated comment, expected '{}'", close));
    }
    position_ = end + close.size();
    // A '-' right before the close delimiter strips all whitespace after the comment; trim_blocks
    // does not apply to comments.
    if (end > open.content && source_[end - 1] == '-') skipSpaces();
  }

  // Reads the end of the current tag and applies its whitespace control to the text after it.
  void finishTag(bool isStatement) {
    Token const end = lexer_.next();
    if (end.kind != TokenKind::end) {
      // An empty invalid token means the text ran out before the close delimiter, which gets its
      // own message.
      if (end.kind == TokenKind::invalid && end.text.empty()) {
        fail(end.offset, fmt::format("unterminated tag, expected '{}'",
                                     isLineStatement_ && isStatement ? std::string("end of line")
                                     : isStatement                   ? settings_.statementClose
                                                                     : settings_.expressionClose));
      }
      fail(end.offset, fmt::format("expected end of tag, got {}", describe(end)));
    }
    position_ = lexer_.endPosition();
    // A '-' marker removes all following whitespace. Otherwise trim_blocks removes one line break
    // after a statement, unless '+' was given. Line statements are left out there because their
    // lexer already consumed the line break.
    if (lexer_.stripAfter()) {
      skipSpaces();
    } else if (isStatement && settings_.trimBlocks && !lexer_.keepAfter() && !isLineStatement_) {
      skipOneLineBreak();
    }
  }

  Token expect(TokenKind kind, std::string_view what) {
    Token token = lexer_.next();
    if (token.kind != kind)
      fail(token.offset, fmt::format("expected {}, got {}", what, describe(token)));
    return token;
  }

  // ---- statements ----

  void parseStatement(Token const& keyword, Opening const& open, NodeList& nodes) {
    auto const word = keyword.text;
    if (word == "if") {
      nodes.push_back(parseIf(open));
    } else if (word == "for") {
      nodes.push_back(parseFor(open));
    } else if (word == "set") {
      nodes.push_back(parseSet(open));
    } else if (word == "include") {
      auto const* included = namedTemplate(expect(TokenKind::string, "a template name"));
      nodes.push_back(std::make_unique<IncludeNode>(open.at, included));
      finishTag(true);
    } else if (word == "extends") {
      // depth_ counts open statements, so extends is accepted only at the top level and not inside
      // if, for or block.
      if (depth_ > 0) fail(keyword.offset, "extends must stand outside every other statement");
      auto const* parent = namedTemplate(expect(TokenKind::string, "a template name"));
      nodes.push_back(std::make_unique<ExtendsNode>(open.at, parent));
      finishTag(true);
    } else if (word == "block") {
      nodes.push_back(parseBlock(open));
    } else if (word == "raw") {
      parseRaw(open, nodes);
    } else if (word == "else" || word == "endif" || word == "endfor" || word == "endblock" ||
               word == "endraw") {
      fail(keyword.offset, fmt::format("unexpected '{}'", word));
    } else {
      fail(keyword.offset, fmt::format("unknown statement '{}'", word));
    }
  }

  NodeList parseNested(std::initializer_list<std::string_view> terminators, Terminator& found,
                       Opening const& open, std::string_view statement) {
    // The depth check runs before recursing, which bounds the open statements at kMaxNesting.
    if (++depth_ > kMaxNesting) fail(open.at, "statements nested too deeply");
    NodeList body = parseBody(terminators, found);
    --depth_;
    // An empty keyword means the text ended first. The message names the last terminator, so an if
    // reports 'endif', not 'else'.
    if (found.keyword.empty()) {
      fail(open.at,
           fmt::format("unterminated '{}', expected '{}'", statement, *(terminators.end() - 1)));
    }
    return body;
  }

  NodePtr parseIf(Opening const& open) {
    auto node = std::make_unique<IfNode>(open.at);
    ExpressionPtr condition = parseExpression();
    finishTag(true);
    while (true) {
      Terminator found;
      // Each pass parses one branch body, and every branch reports errors at the offset of the
      // first if tag.
      NodeList body = parseNested({"else", "endif"}, found, open, "if");
      node->branches.emplace_back(std::move(condition), std::move(body));
      if (found.keyword == "endif") {
        finishTag(true);
        return node;
      }
      // After else, an if starts another conditional branch: {% if a %}x{% else if b %}y{% else
      // %}z{% endif %} gives the branches (a, x) and (b, y), with z as otherwise.
      Token const& next = lexer_.peek();
      if (next.kind == TokenKind::identifier && next.text == "if") {
        lexer_.next();
        condition = parseExpression();
        finishTag(true);
        continue;
      }
      finishTag(true);
      // After a plain else only endif may follow, so a second else fails as unexpected.
      node->otherwise = parseNested({"endif"}, found, open, "if");
      finishTag(true);
      return node;
    }
  }

  static bool isPlainName(std::string_view name) {
    return name.find('.') == std::string_view::npos;
  }

  NodePtr parseFor(Opening const& open) {
    auto node = std::make_unique<ForNode>(open.at);
    Token first = expect(TokenKind::identifier, "a loop variable");
    // Loop variables must be plain names, because the lexer also accepts a dotted path as an
    // identifier.
    if (!isPlainName(first.text))
      fail(first.offset, fmt::format("invalid loop variable '{}'", first.text));
    // With two names, as in for k, v in items, the first is the key and the second the value; with
    // one name, only valueName is set.
    if (lexer_.peek().kind == TokenKind::comma) {
      lexer_.next();
      Token second = expect(TokenKind::identifier, "a loop variable");
      if (!isPlainName(second.text)) {
        fail(second.offset, fmt::format("invalid loop variable '{}'", second.text));
      }
      node->keyName = std::string(first.text);
      node->valueName = std::string(second.text);
    } else {
      node->valueName = std::string(first.text);
    }
    Token const in = lexer_.next();
    if (in.kind != TokenKind::identifier || in.text != "in") {
      fail(in.offset, fmt::format("expected 'in', got {}", describe(in)));
    }
    node->sequence = parseExpression();
    finishTag(true);
    Terminator found;
    node->body = parseNested({"endfor"}, found, open, "for");
    finishTag(true);
    return node;
  }

  NodePtr parseSet(Opening const& open) {
    auto node = std::make_unique<SetNode>(open.at);
    Token const name = expect(TokenKind::identifier, "a variable name");
    expect(TokenKind::assign, "'='");
    node->value = parseExpression();
    node->name = std::string(name.text);
    // The target may be a dotted path. Building a VariableExpression from the name splits it into
    // segments the same way a variable read does.
    node->segments = VariableExpression(name.offset, node->name).segments;
    finishTag(true);
    return node;
  }

  NodePtr parseBlock(Opening const& open) {
    auto node = std::make_unique<BlockNode>(open.at);
    Token const name = expect(TokenKind::identifier, "a block name");
    node->name = std::string(name.text);
    finishTag(true);
    Terminator found;
    node->body = parseNested({"endblock"}, found, open, "block");
    // A name after endblock is consumed but not checked against the block's name.
    if (lexer_.peek().kind == TokenKind::identifier) lexer_.next();  // endblock name
    finishTag(true);
    // Blocks register after their body, so nested blocks register first. The stored pointer refers
    // to the node object, which moving the unique_ptr into the node list does not relocate.
    if (!target_.blocks.emplace(node->name, node.get()).second) {
      fail(open.at, fmt::format("block '{}' is defined twice", node->name));
    }
    return node;
  }

  // The text up to the matching endraw tag is kept as it stands.
  void parseRaw(Opening const& open, NodeList& nodes) {
    // The rest of the raw tag is read first, so its own whitespace control applies to the start of
    // the raw text.
    finishTag(true);
    std::size_t const start = position_;
    std::size_t search = start;
    while (true) {
      Opening const candidate = findRawEnd(search);
      if (candidate.kind == TagKind::none) {
        fail(open.at, "unterminated 'raw', expected 'endraw'");
      }
      // Each candidate is lexed on its own. Only a tag holding exactly endraw ends the raw text;
      // any other statement tag is kept as text.
      TagLexer lexer(source_, candidate.content, settings_.statementClose);
      Token const word = lexer.next();
      if (word.kind == TokenKind::identifier && word.text == "endraw" &&
          lexer.next().kind == TokenKind::end) {
        std::string_view text = source_.substr(start, candidate.at - start);
        // lstrip_blocks is not applied here; only a '-' marker on endraw strips the blanks before
        // it.
        if (candidate.marker == '-') text = stripBlankLastLine(text);
        if (!text.empty()) nodes.push_back(std::make_unique<TextNode>(start, text));
        // Copying the lexer leaves lexer_ at the end of the endraw tag, as finishTag would.
        lexer_ = lexer;
        position_ = lexer.endPosition();
        if (lexer.stripAfter()) {
          skipSpaces();
        } else if (settings_.trimBlocks && !lexer.keepAfter()) {
          skipOneLineBreak();
        }
        return;
      }
      // The search resumes after the candidate's delimiter, which steps over a tag that is not
      // endraw.
      search = candidate.content;
    }
  }

  Opening findRawEnd(std::size_t from) const {
    // Only the statement delimiter is searched for, so a line statement cannot end a raw section.
    auto const at = source_.find(settings_.statementOpen, from);
    if (at == std::string_view::npos) return Opening{};
    return opening(TagKind::statement, at, settings_.statementOpen.size());
  }

  TemplateImpl const* namedTemplate(Token const& name) {
    std::string const text = stringValue(name);
    auto const it = templates_.find(text);
    // The template must have been added with include_template before this parse; a name bound to
    // an empty Template counts as missing.
    if (it == templates_.end() || !it->second.impl()) {
      fail(name.offset, fmt::format("template '{}' not found", text));
    }
    // The dependency is recorded in target_, next to the raw pointer the node keeps.
    target_.dependencies.push_back(it->second.impl());
    return it->second.impl().get();
  }

  std::string stringValue(Token const& token) const {
    try {
      // The token keeps its quotes, so it parses as a JSON string and JSON escapes apply: \n
      // becomes a line break, and an invalid escape fails.
      return json::parse(token.text).get<std::string>();
    } catch (json::exception const&) {
      fail(token.offset, fmt::format("invalid string {}", token.text));
    }
  }

  // ---- expressions, lowest precedence first ----

  // Counts the recursion of the expression parser, to bound it on hostile input.
  class NestingGuard {
   public:
    // Depth is counted in parseExpression, parseNot, parsePower and parseUnary, where the parser
    // recurses; binary chains loop instead of recursing.
    explicit NestingGuard(Parser& parser) : parser_(parser) {
      if (++parser_.expressionDepth_ > kMaxNesting) {
        parser_.fail(parser_.lexer_.peek().offset, "expression nested too deeply");
      }
    }
    // The destructor lowers the count on every exit, so the depth stays balanced across nested
    // expressions.
    ~NestingGuard() { --parser_.expressionDepth_; }
    NestingGuard(NestingGuard const&) = delete;
    NestingGuard& operator=(NestingGuard const&) = delete;

   private:
    Parser& parser_;
  };

  ExpressionPtr parseExpression() {
    NestingGuard const guard(*this);
    return parseOr();
  }

  bool acceptWord(std::string_view word) {
    Token const& next = lexer_.peek();
    if (next.kind == TokenKind::identifier && next.text == word) {
      lexer_.next();
      return true;
    }
    return false;
  }

  ExpressionPtr parseOr() {
    ExpressionPtr left = parseAnd();
    while (true) {
      // The operator's offset is taken before the token is consumed. Chains are left-associative:
      // a or b or c is (a or b) or c.
      std::size_t const at = lexer_.peek().offset;
      if (!acceptWord("or")) return left;
      left = std::make_unique<BinaryExpression>(at, BinaryOperator::logicalOr, std::move(left),
                                                parseAnd());
    }
  }

  ExpressionPtr parseAnd() {
    ExpressionPtr left = parseNot();
    while (true) {
      std::size_t const at = lexer_.peek().offset;
      if (!acceptWord("and")) return left;
      left = std::make_unique<BinaryExpression>(at, BinaryOperator::logicalAnd, std::move(left),
                                                parseNot());
    }
  }

  ExpressionPtr parseNot() {
    NestingGuard const guard(*this);
    std::size_t const at = lexer_.peek().offset;
    // not recurses, so not not x negates twice. It binds looser than comparison: not a == b is not
    // (a == b).
    if (acceptWord("not")) {
      return std::make_unique<UnaryExpression>(at, UnaryOperator::logicalNot, parseNot());
    }
    return parseComparison();
  }

  std::optional<BinaryOperator> comparisonOperator() {
    Token const& next = lexer_.peek();
    switch (next.kind) {
      case TokenKind::equal:
        return BinaryOperator::equal;
      case TokenKind::notEqual:
        return BinaryOperator::notEqual;
      case TokenKind::less:
        return BinaryOperator::less;
      case TokenKind::lessEqual:
        return BinaryOperator::lessEqual;
      case TokenKind::greater:
        return BinaryOperator::greater;
      case TokenKind::greaterEqual:
        return BinaryOperator::greaterEqual;
      case TokenKind::identifier:
        // in is a word rather than a symbol, so it is matched as an identifier.
        if (next.text == "in") return BinaryOperator::in;
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }

  ExpressionPtr parseComparison() {
    ExpressionPtr left = parseAdditive();
    // Comparisons chain left to right: a < b < c parses as (a < b) < c.
    while (auto const op = comparisonOperator()) {
      std::size_t const at = lexer_.next().offset;
      left = std::make_unique<BinaryExpression>(at, *op, std::move(left), parseAdditive());
    }
    return left;
  }

  ExpressionPtr parseAdditive() {
    ExpressionPtr left = parseMultiplicative();
    while (true) {
      auto const kind = lexer_.peek().kind;
      if (kind != TokenKind::plus && kind != TokenKind::minus) return left;
      std::size_t const at = lexer_.next().offset;
      auto const op = kind == TokenKind::plus ? BinaryOperator::add : BinaryOperator::subtract;
      left = std::make_unique<BinaryExpression>(at, op, std::move(left), parseMultiplicative());
    }
  }

  ExpressionPtr parseMultiplicative() {
    ExpressionPtr left = parsePower();
    while (true) {
      auto const kind = lexer_.peek().kind;
      BinaryOperator op;
      if (kind == TokenKind::times) {
        op = BinaryOperator::multiply;
      } else if (kind == TokenKind::slash) {
        op = BinaryOperator::divide;
      } else if (kind == TokenKind::percent) {
        op = BinaryOperator::modulo;
      } else {
        return left;
      }
      std::size_t const at = lexer_.next().offset;
      left = std::make_unique<BinaryExpression>(at, op, std::move(left), parsePower());
    }
  }

  ExpressionPtr parsePower() {
    NestingGuard const guard(*this);
    ExpressionPtr left = parseUnary();
    if (lexer_.peek().kind != TokenKind::caret) return left;
    std::size_t const at = lexer_.next().offset;
    // The right operand recurses, so ^ is right-associative and 2 ^ 3 ^ 2 is 2 ^ 9. It binds
    // tighter than unary minus, so -2 ^ 2 parses as (-2) ^ 2.
    return std::make_unique<BinaryExpression>(at, BinaryOperator::power, std::move(left),
                                              parsePower());
  }

  ExpressionPtr parseUnary() {
    NestingGuard const guard(*this);
    if (lexer_.peek().kind != TokenKind::minus) return parsePipe();
    std::size_t const at = lexer_.next().offset;
    ExpressionPtr operand = parseUnary();
    // A minus before a number literal is folded into it while parsing: -3 becomes the literal -3.
    if (auto* literal = dynamic_cast<LiteralExpression*>(operand.get());
        literal != nullptr && literal->value.is_number()) {
      json& value = literal->value;
      if (value.is_number_float()) {
        value = -value.get<double>();
        return operand;
      }
      // Unsigned literals are not folded. 9223372036854775808 fits only as unsigned, so its
      // negation is left to UnaryExpression, which computes it as a double.
      if (value.is_number_integer() && !value.is_number_unsigned()) {
        value = -value.get<std::int64_t>();
        return operand;
      }
    }
    return std::make_unique<UnaryExpression>(at, UnaryOperator::negate, std::move(operand));
  }

  ExpressionPtr parsePipe() {
    // Pipes bind to a primary and chain left to right: x | sort | join(", ") calls join(sort(x),
    // ", ").
    ExpressionPtr value = parsePrimary();
    while (lexer_.peek().kind == TokenKind::pipe) {
      lexer_.next();
      Token const name = expect(TokenKind::identifier, "a function name");
      std::vector<ExpressionPtr> arguments;
      // The piped value becomes the first argument, ahead of any given in parentheses.
      arguments.push_back(std::move(value));
      if (lexer_.peek().kind == TokenKind::leftParen) {
        lexer_.next();
        parseArguments(arguments);
      }
      value = makeCall(name, std::move(arguments));
    }
    return value;
  }

  void parseArguments(std::vector<ExpressionPtr>& arguments) {
    // An empty () adds nothing; otherwise the arguments are full expressions separated by commas.
    if (lexer_.peek().kind == TokenKind::rightParen) {
      lexer_.next();
      return;
    }
    while (true) {
      arguments.push_back(parseExpression());
      Token const separator = lexer_.next();
      if (separator.kind == TokenKind::rightParen) return;
      if (separator.kind != TokenKind::comma) {
        fail(separator.offset, fmt::format("expected ',' or ')', got {}", describe(separator)));
      }
    }
  }

  ExpressionPtr makeCall(Token const& name, std::vector<ExpressionPtr> arguments) {
    // super with no arguments is handled first, so a callback of that name cannot shadow it.
    if (name.text == "super" && arguments.empty()) {
      return std::make_unique<SuperExpression>(name.offset);
    }
    // Callbacks are looked up before built-ins, so a callback named length that takes one
    // argument, or any number of them, replaces the built-in.
    if (auto callback = callbacks_.find(name.text, arguments.size())) {
      auto call = std::make_unique<CallbackCallExpression>(name.offset, std::move(callback));
      call->arguments = std::move(arguments);
      return call;
    }
    if (auto const builtin = findBuiltin(name.text, arguments.size())) {
      auto call = std::make_unique<BuiltinCallExpression>(name.offset, *builtin);
      call->arguments = std::move(arguments);
      return call;
    }
    // Neither a callback nor a built-in matched this name and argument count.
    fail(name.offset,
         fmt::format("unknown function '{}' with {} argument(s)", name.text, arguments.size()));
  }

  ExpressionPtr parsePrimary() {
    Token const token = lexer_.next();
    switch (token.kind) {
      case TokenKind::number:
        return std::make_unique<LiteralExpression>(token.offset, numberValue(token));
      case TokenKind::string:
        return std::make_unique<LiteralExpression>(token.offset, stringValue(token));
      case TokenKind::leftParen: {
        // Parentheses only group, and no node is made for them.
        ExpressionPtr inner = parseExpression();
        expect(TokenKind::rightParen, "')'");
        return inner;
      }
      case TokenKind::leftBracket:
        return parseArray(token);
      case TokenKind::leftBrace:
        return parseObject(token);
      case TokenKind::identifier:
        return parseName(token);
      default:
        fail(token.offset, fmt::format("expected an expression, got {}", describe(token)));
    }
  }

  ExpressionPtr parseName(Token const& token) {
    // true, false and null are keywords and can never name a variable.
    if (token.text == "true") return std::make_unique<LiteralExpression>(token.offset, true);
    if (token.text == "false") return std::make_unique<LiteralExpression>(token.offset, false);
    if (token.text == "null") return std::make_unique<LiteralExpression>(token.offset, nullptr);
    // A name directly followed by ( is a call; otherwise it is a variable, possibly a dotted path.
    if (lexer_.peek().kind == TokenKind::leftParen) {
      lexer_.next();
      std::vector<ExpressionPtr> arguments;
      parseArguments(arguments);
      return makeCall(token, std::move(arguments));
    }
    return std::make_unique<VariableExpression>(token.offset, std::string(token.text));
  }

  ExpressionPtr parseArray(Token const& open) {
    auto array = std::make_unique<ArrayExpression>(open.offset);
    if (lexer_.peek().kind == TokenKind::rightBracket) {
      lexer_.next();
      return array;
    }
    while (true) {
      array->elements.push_back(parseExpression());
      Token const separator = lexer_.next();
      if (separator.kind == TokenKind::rightBracket) return array;
      if (separator.kind != TokenKind::comma) {
        fail(separator.offset, fmt::format("expected ',' or ']', got {}", describe(separator)));
      }
    }
  }

  ExpressionPtr parseObject(Token const& open) {
    auto object = std::make_unique<ObjectExpression>(open.offset);
    if (lexer_.peek().kind == TokenKind::rightBrace) {
      lexer_.next();
      return object;
    }
    while (true) {
      // Member names must be string literals. A repeated name is kept twice here, and the later
      // value wins when the object is evaluated.
      Token const key = expect(TokenKind::string, "a member name");
      expect(TokenKind::colon, "':'");
      object->members.emplace_back(stringValue(key), parseExpression());
      Token const separator = lexer_.next();
      if (separator.kind == TokenKind::rightBrace) return object;
      if (separator.kind != TokenKind::comma) {
        fail(separator.offset, fmt::format("expected ',' or '}}', got {}", describe(separator)));
      }
    }
  }

  json numberValue(Token const& token) const {
    auto const text = token.text;
    auto const* const first = text.data();
    auto const* const last = text.data() + text.size();
    // Digits alone try int64 first, then uint64, so 18446744073709551615 stays an exact unsigned
    // integer. Larger values, or any with . e or E, go to the JSON reader.
    if (text.find_first_of(".eE") == std::string_view::npos) {
      std::int64_t value = 0;
      if (std::from_chars(first, last, value).ec == std::errc{}) return value;
      std::uint64_t unsignedValue = 0;
      if (std::from_chars(first, last, unsignedValue).ec == std::errc{}) return unsignedValue;
    }
    return json::parse(text);  // a double, rounded as the JSON reader does
  }

  TemplateImpl& target_;
  std::string_view source_;
  Settings const& settings_;
  CallbackTable const& callbacks_;
  TemplateStore const& templates_;
  // Indexed by unsigned char, with one flag per possible first byte.
  std::array<bool, 256> openerStart_{};
  std::vector<std::pair<std::string const*, TagKind>> openers_ = {
      {&settings_.expressionOpen, TagKind::expression},
      {&settings_.statementOpen, TagKind::statement},
      {&settings_.commentOpen, TagKind::comment}};
  std::size_t position_ = 0;
  // Open statements, checked by parseNested and by extends.
  int depth_ = 0;
  int expressionDepth_ = 0;
  TagLexer lexer_;
  bool isLineStatement_ = false;
};

}  // namespace

void parseTemplate(TemplateImpl& target, Settings const& settings, CallbackTable const& callbacks,
                   TemplateStore const& templates) {
  // The Parser is a temporary: all parse state lives only for this call, and the result is written
  // into target.
  Parser(target, settings, callbacks, templates).parse();
}

}  // namespace corvane::tpl::detail
