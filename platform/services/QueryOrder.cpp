/*
 * Sorts documents in memory by a total order over mixed value types. OrderDocuments drops
 * documents that lack a sort key, then compares the rest with CompareValues, which ranks by type
 * and recurses into lists and maps.
 */
#include "platform/services/QueryOrder.h"

#include <algorithm>

namespace services {
namespace {

// Int and Double share a rank, so that 1 and 1.5 are compared by value and not by type.
int TypeRank(Value::Type type) {
  switch (type) {
    case Value::Type::Null:
      return 0;
    case Value::Type::Bool:
      return 1;
    case Value::Type::Int:
    case Value::Type::Double:
      return 2;
    case Value::Type::Timestamp:
      return 3;
    case Value::Type::Text:
      return 4;
    case Value::Type::List:
      return 5;
    case Value::Type::Map:
      return 6;
  }
  return 7;
}

template <class T>
int Three(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

// Two integers are compared as integers, which keeps 9007199254740993 above 9007199254740992; as
// doubles they would be equal.
int CompareNumbers(const Value& a, const Value& b) {
  if (a.AsInt() && b.AsInt()) return Three(*a.AsInt(), *b.AsInt());
  long double x = a.AsInt() ? static_cast<long double>(*a.AsInt()) : *a.AsDouble();
  long double y = b.AsInt() ? static_cast<long double>(*b.AsInt()) : *b.AsDouble();
  return Three(x, y);
}

// The first differing element decides, otherwise the shorter list comes first: [1, 2] before [1,
// 2, 0], but [1, 3] after both.
int CompareLists(const ValueList& a, const ValueList& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (int c = CompareValues(a[i], b[i]); c != 0) return c;
  return Three(a.size(), b.size());
}

// Entries are paired by position; a differing key decides before its value is looked at, and size
// decides last.
int CompareMaps(const ValueMap& a, const ValueMap& b) {
  auto ia = a.begin(), ib = b.begin();
  for (; ia != a.end() && ib != b.end(); ++ia, ++ib) {
    if (int c = Three(ia->first, ib->first); c != 0) return c;
    if (int c = CompareValues(ia->second, ib->second); c != 0) return c;
  }
  return Three(a.size(), b.size());
}

}  // namespace

int CompareValues(const Value& a, const Value& b) {
  // Past this line both values have the same rank, so the dereferences below suit both sides; only
  // numbers can still differ in type.
  if (int c = Three(TypeRank(a.type()), TypeRank(b.type())); c != 0) return c;
  switch (a.type()) {
    case Value::Type::Null:
      return 0;
    case Value::Type::Bool:
      return Three(*a.AsBool(), *b.AsBool());
    case Value::Type::Int:
    case Value::Type::Double:
      return CompareNumbers(a, b);
    case Value::Type::Timestamp:
      return Three(*a.AsTimestamp(), *b.AsTimestamp());
    case Value::Type::Text:
      return Three(*a.AsText(), *b.AsText());
    case Value::Type::List:
      return CompareLists(*a.AsList(), *b.AsList());
    case Value::Type::Map:
      return CompareMaps(*a.AsMap(), *b.AsMap());
  }
  return 0;
}

std::vector<DocumentSnapshot> OrderDocuments(std::vector<DocumentSnapshot> documents,
                                             const std::vector<OrderBy>& order, size_t limit) {
  // Has to run before the sort, whose comparator dereferences Find for each key.
  std::erase_if(documents, [&](const DocumentSnapshot& d) {
    return std::any_of(order.begin(), order.end(),
                       [&](const OrderBy& o) { return d.fields.Find(o.field) == nullptr; });
  });
  std::sort(documents.begin(), documents.end(),
            [&](const DocumentSnapshot& a, const DocumentSnapshot& b) {
              for (const OrderBy& o : order) {
                int c = CompareValues(*a.fields.Find(o.field), *b.fields.Find(o.field));
                // For 5 against 3, c is 1: descending puts 5 first, ascending puts it second.
                if (c != 0) return o.descending ? c > 0 : c < 0;
              }
              // Without the id, documents with equal keys could change places between runs, and
              // the limit would then cut different ones.
              return a.id < b.id;
            });
  if (documents.size() > limit) documents.resize(limit);
  return documents;
}

}  // namespace services
