/*
 * Converts a document between a ValueMap and its JSON text. EncodeDocument has Writer walk the
 * values recursively and append to one string. DecodeDocument checks the size, then lets the JSON
 * parser call Reader as it meets each token. Reader keeps the open containers as a stack in
 * frames_: a start call pushes a frame, Put files a finished value in the top one, and an end call
 * pops a frame and hands its content to the parent. A callback that returns false stops the parse,
 * and the first reason given stays in why_.
 */
#include "platform/services/ValueCodec.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/engine/Format.h"
#include "platform/services/StoreError.h"

namespace services {
namespace {

using Json = nlohmann::json;

// JSON text is written straight into one string: a tree of library objects would
// cost a search per member of an ordered object, which is what made large documents
// quadratic.
class Writer {
 public:
  // Writes the bare object. The root is stored like this, while Any adds the wrapper round a
  // nested map.
  void Map(const ValueMap& map) {
    out_ += '{';
    bool first = true;
    for (const auto& [name, value] : map) {
      if (!first) out_ += ',';
      first = false;
      Text(name);
      out_ += ':';
      Any(value);
    }
    out_ += '}';
  }
  std::string Take() { return std::move(out_); }

 private:
  void Any(const Value& value) {
    switch (value.type()) {
      case Value::Type::Null:
        out_ += "null";
        return;
      case Value::Type::Bool:
        out_ += *value.AsBool() ? "true" : "false";
        return;
      case Value::Type::Int:
        Int(*value.AsInt());
        return;
      case Value::Type::Double:
        Double(*value.AsDouble());
        return;
      case Value::Type::Text:
        Text(*value.AsText());
        return;
      case Value::Type::List:
        List(*value.AsList());
        return;
      case Value::Type::Map:
        // A nested map with a field "timestamp" of 5 becomes {"map":{"timestamp":5}}, so it cannot
        // be taken for the time value {"timestamp":5}.
        out_ += "{\"map\":";
        Map(*value.AsMap());
        out_ += '}';
        return;
      case Value::Type::Timestamp:
        out_ += "{\"timestamp\":";
        Int(value.AsTimestamp()->seconds);
        out_ += '}';
        return;
    }
  }
  void List(const ValueList& list) {
    out_ += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i) out_ += ',';
      Any(list[i]);
    }
    out_ += ']';
  }
  void Int(int64_t v) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    out_.append(digits, end);
  }
  // The shortest text that reads back to the same double, always with a point or an
  // exponent so that it reads back as a double and not as an integer.
  void Double(double v) {
    if (!std::isfinite(v)) throw StoreError("a number is not finite");
    char digits[40];
    auto end = std::to_chars(digits, digits + sizeof digits, v).ptr;
    std::string_view text(digits, static_cast<size_t>(end - digits));
    out_ += text;
    // 3.0 comes out of to_chars as "3" and is stored as "3.0"; "1e+22" stays as it is.
    if (text.find_first_of(".e") == std::string_view::npos) out_ += ".0";
  }
  void Text(const std::string& text) {
    try {
      // dump adds the quotes and escapes, and throws type_error on bytes that are not UTF-8.
      out_ += Json(text).dump();
    } catch (const Json::type_error&) {
      throw StoreError("a text is not valid UTF-8");
    }
  }

  std::string out_;
};

// Reads the stored form as the parser meets it, building the values in place: the
// names of each map are checked against that map's index as they come.
class Reader : public nlohmann::json_sax<Json> {
 public:
  explicit Reader(const DocumentLimits& limits) : limits_(limits) {}

  std::optional<ValueMap> Take() {
    // Until the root's closing brace there is no document. The result is moved out, so it can be
    // taken once.
    if (!done_) return std::nullopt;
    return std::move(result_);
  }
  const std::string& why() const { return why_; }

  bool null() override { return Put(Value()); }
  bool boolean(bool v) override { return Put(Value(v)); }
  bool number_integer(number_integer_t v) override { return Put(Value(int64_t{v})); }
  bool number_unsigned(number_unsigned_t v) override {
    // The parser reports integers without a minus sign here; above INT64_MAX the cast would turn
    // them into other numbers.
    if (v > static_cast<uint64_t>(INT64_MAX)) return Fail("a number is too large");
    return Put(Value(static_cast<int64_t>(v)));
  }
  bool number_float(number_float_t v, const string_t&) override {
    if (!std::isfinite(v)) return Fail("a number is not finite");
    return Put(Value(v));
  }
  bool string(string_t& v) override { return Put(Value(std::move(v))); }
  bool binary(binary_t&) override { return Fail("binary values have no stored form"); }

  // Only the root and the object directly inside a "map" wrapper are real maps; an object anywhere
  // else must be a wrapper.
  bool start_object(std::size_t) override {
    if (frames_.empty()) return Open(Frame::Kind::Map);
    Frame& top = frames_.back();
    if (top.kind == Frame::Kind::Wrapper) {
      if (top.wrap != Frame::Wrap::Map || top.filled) return Fail("a wrapper of another shape");
      return Open(Frame::Kind::Map);
    }
    if (top.kind == Frame::Kind::Map && !top.hasKey) return Fail("a member without a name");
    // Pushed without Open, so wrappers do not count towards the nesting limit.
    frames_.emplace_back(Frame::Kind::Wrapper);
    return true;
  }
  bool key(string_t& name) override {
    Frame& top = frames_.back();
    if (top.kind == Frame::Kind::Wrapper) {
      // A wrapper has exactly one member, so a second name is refused.
      if (top.wrap != Frame::Wrap::None) return Fail("a wrapper of another shape");
      if (name == "map")
        top.wrap = Frame::Wrap::Map;
      else if (name == "timestamp")
        top.wrap = Frame::Wrap::Timestamp;
      else
        return Fail("a wrapper of another shape");
      return true;
    }
    top.name = std::move(name);
    top.hasKey = true;
    return true;
  }
  bool end_object() override {
    // The frame comes off first, because Put files the value in whatever frame is then on top,
    // which must be the parent.
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    if (frame.kind == Frame::Kind::Wrapper) {
      if (!frame.filled) return Fail("a wrapper of another shape");
      return Put(std::move(frame.wrapped));
    }
    if (frames_.empty()) {
      result_ = std::move(frame.map);
      done_ = true;
      return true;
    }
    return Put(Value(std::move(frame.map)));
  }
  bool start_array(std::size_t) override {
    if (frames_.empty()) return Fail("a document is a map");
    Frame& top = frames_.back();
    if (top.kind == Frame::Kind::Wrapper) return Fail("a wrapper of another shape");
    return Open(Frame::Kind::List);
  }
  bool end_array() override {
    Frame frame = std::move(frames_.back());
    frames_.pop_back();
    return Put(Value(std::move(frame.list)));
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    if (why_.empty()) why_ = std::string("the text is not JSON: ") + e.what();
    return false;
  }

 private:
  // One open container. The kind tells which members are in use: map, name and hasKey for Map,
  // list for List, and wrap, wrapped and filled for Wrapper.
  struct Frame {
    enum class Kind { Map, List, Wrapper };
    explicit Frame(Kind k) : kind(k) {}
    Kind kind;
    enum class Wrap { None, Map, Timestamp } wrap = Wrap::None;
    ValueMap map;
    ValueList list;
    std::string name;
    bool hasKey = false;
    Value wrapped;
    bool filled = false;
  };

  bool Fail(std::string why) {
    if (why_.empty()) why_ = std::move(why);
    return false;
  }
  bool Open(Frame::Kind kind) {
    // The root takes up one container, hence the + 1: with maxNesting 2, the root and two levels
    // inside it may be open, and a third level is refused.
    if (++containers_ > limits_.maxNesting + 1)
      return Fail("fields nest deeper than " + engine::FormatInt(limits_.maxNesting));
    frames_.emplace_back(kind);
    return true;
  }
  bool Put(Value value) {
    // With no frame open the value stands at the root, where only a map is allowed.
    if (frames_.empty()) return Fail("a document is a map");
    Frame& top = frames_.back();
    switch (top.kind) {
      case Frame::Kind::Wrapper:
        if (top.filled || top.wrap == Frame::Wrap::None) return Fail("a wrapper of another shape");
        if (top.wrap == Frame::Wrap::Timestamp) {
          // Only an integer token passes, so 5.0 is refused.
          if (!value.AsInt()) return Fail("a timestamp that is not a whole number");
          value = Value(Timestamp{*value.AsInt()});
        } else if (!value.AsMap()) {
          return Fail("a wrapper of another shape");
        }
        top.wrapped = std::move(value);
        top.filled = true;
        return true;
      case Frame::Kind::List:
        // The container has closed, so its place in the nesting count is given back and siblings
        // do not add up. A wrapped map gives its place back when it reaches its parent, not in the
        // Wrapper case, or it would be counted off twice.
        if (value.AsList() || value.AsMap()) --containers_;
        top.list.push_back(std::move(value));
        return true;
      case Frame::Kind::Map:
        if (value.AsList() || value.AsMap()) --containers_;
        if (!top.map.Insert(std::move(top.name), std::move(value)))
          return Fail("a field name appears twice in one map");
        top.hasKey = false;
        return Count();
    }
    return false;
  }
  // Counts the fields of all maps in the document together; list elements and wrapper names are
  // left out.
  bool Count() {
    if (++fields_ > limits_.maxFields)
      return Fail("a document has more than " + engine::FormatInt(limits_.maxFields) + " fields");
    return true;
  }

  // Held by reference, so the limits must outlive the Reader.
  const DocumentLimits& limits_;
  std::vector<Frame> frames_;
  int containers_ = 0;
  size_t fields_ = 0;
  ValueMap result_;
  bool done_ = false;
  std::string why_;
};

}  // namespace

std::string EncodeDocument(const ValueMap& fields) {
  Writer writer;
  writer.Map(fields);
  return writer.Take();
}

std::optional<ValueMap> DecodeDocument(std::string_view text, std::string* why,
                                       const DocumentLimits& limits) {
  auto refuse = [&](std::string reason) -> std::optional<ValueMap> {
    if (why) *why = std::move(reason);
    return std::nullopt;
  };
  // Tested before parsing, so an oversized text costs no parsing work.
  if (text.size() > limits.maxBytes)
    return refuse("a document is larger than " + engine::FormatInt(limits.maxBytes) + " bytes");
  Reader reader(limits);
  bool parsed = Json::sax_parse(text.begin(), text.end(), &reader);
  auto fields = reader.Take();
  // Both are tested because text after the closing brace fails the parse although the root map is
  // already complete.
  if (!parsed || !fields) return refuse(reader.why().empty() ? "not a document" : reader.why());
  return fields;
}

}  // namespace services
