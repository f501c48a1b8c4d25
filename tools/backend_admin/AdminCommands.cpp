/*
 * Parses and runs one operator command against an AdminStore, whichever backend is behind it.
 * RunCommand looks the first word up in a table, checks the argument count and calls the handler,
 * which prints its result and returns the exit status. The commands that store a document all pass
 * through Write, which checks names and fields first. Handlers index their arguments without
 * checking, so they depend on the counts in the table.
 */
#include "tools/backend_admin/AdminCommands.h"

#include <cstdio>
#include <functional>
#include <map>

#include "platform/engine/Format.h"
#include "platform/services/NameCheck.h"
#include "platform/services/StoreError.h"
#include "tools/backend_admin/JsonValues.h"

namespace admin {

// Printed under usage complaints and as the footer of the program's help. A command added to the
// table below needs its line here too.
const char* const kCommandHelp =
    "commands:\n"
    "  ban UID [REASON]        mark an account banned (REASON: refund, cheat, or any text)\n"
    "  unban UID               lift a ban\n"
    "  version VERSION         the lowest app version that may run, e.g. 1.0.0\n"
    "  event NUMBER END        the running server event and its end, END as\n"
    "                          yyyy-MM-ddTHH:mm:ssZ (UTC)\n"
    "  set COLLECTION ID JSON  write any document from a JSON object\n"
    "  get COLLECTION ID       print a document as JSON\n"
    "  delete COLLECTION ID    delete a document\n"
    "  list COLLECTION         print every document of a collection\n"
    "  accounts                print every account\n"
    "  events                  print every analytics event\n";

namespace {

using Args = std::vector<std::string>;

// Returns the failing exit status, so that a handler can complain and leave in one statement.
int Fail(const std::string& why) {
  std::fprintf(stderr, "backend_admin: %s\n", why.c_str());
  return 1;
}

// An empty text from CheckName means the name is accepted. The collection is checked first, so its
// complaint wins when both are bad.
bool CheckPath(const std::string& collection, const std::string& id, std::string* why) {
  *why = services::CheckName("collection name", collection);
  if (why->empty()) *why = services::CheckName("document id", id);
  return why->empty();
}

// Both checks come before Put, so a refused document never reaches the store.
int Write(AdminStore& store, const std::string& collection, const std::string& id,
          const services::ValueMap& fields) {
  std::string why;
  if (!CheckPath(collection, id, &why)) return Fail(why);
  if (why = services::CheckFields(fields); !why.empty()) return Fail(why);
  store.Put(collection, id, fields);
  std::printf("wrote %s/%s\n", collection.c_str(), id.c_str());
  return 0;
}

// The arguments still begin with the command's own name, so the UID is a[1] and the reason a[2].
// Without a reason the document is written with no fields.
int Ban(AdminStore& store, const Args& a) {
  services::ValueMap fields;
  if (a.size() > 2) fields.Set("reason", a[2]);
  return Write(store, "banned", a[1], fields);
}

int Unban(AdminStore& store, const Args& a) {
  store.Remove("banned", a[1]);
  // Printed once Remove returns without throwing; it does not tell whether a ban was there.
  std::printf("deleted banned/%s\n", a[1].c_str());
  return 0;
}

int Version(AdminStore& store, const Args& a) {
  return Write(store, "version", "version", {{"version_google", a[1]}});
}

int Event(AdminStore& store, const Args& a) {
  auto number = engine::ParseInt(a[1]);
  // FromText reads the prefixed form, so the operator's 2025-03-01T12:00:00Z is passed on as
  // "Timestamp: 2025-03-01T12:00:00Z".
  auto end = services::Timestamp::FromText("Timestamp: " + a[2]);
  if (!number) return Fail("NUMBER must be a whole number");
  if (!end) return Fail("END must be yyyy-MM-ddTHH:mm:ssZ");
  return Write(store, "event", "event", {{"date", *end}, {"event", *number}});
}

int Set(AdminStore& store, const Args& a) {
  // The last argument turns parse exceptions off: bad text gives a discarded value, tested next.
  auto j = nlohmann::json::parse(a[3], nullptr, false);
  if (j.is_discarded()) return Fail("JSON does not parse");
  std::string why;
  auto fields = MapFromJson(j, &why);
  if (!fields) return Fail(why);
  return Write(store, a[1], a[2], *fields);
}

// A document that does not exist counts as a failure, with status 1, so scripts can tell it from
// an empty one, which prints as {}.
int Get(AdminStore& store, const Args& a) {
  auto fields = store.Get(a[1], a[2]);
  if (!fields) return Fail(a[1] + "/" + a[2] + " does not exist");
  std::printf("%s\n", ToJson(*fields).dump(2).c_str());
  return 0;
}

int Delete(AdminStore& store, const Args& a) {
  store.Remove(a[1], a[2]);
  std::printf("deleted %s/%s\n", a[1].c_str(), a[2].c_str());
  return 0;
}

// One document per line, unindented, unlike Get's layout over several lines. An empty result
// prints nothing and still succeeds.
int List(AdminStore& store, const Args& a) {
  for (const auto& [id, fields] : store.List(a[1]))
    std::printf("%s %s\n", id.c_str(), ToJson(fields).dump().c_str());
  return 0;
}

// The display name is printed as a JSON string: quotes and line breaks in it are escaped, and the
// account stays on one line.
int Accounts(AdminStore& store, const Args&) {
  for (const auto& u : store.Accounts())
    std::printf("%s %s %s\n", u.uid.c_str(), u.anonymous ? "guest" : "platform",
                nlohmann::json(u.displayName).dump().c_str());
  return 0;
}

int Events(AdminStore& store, const Args&) {
  for (const auto& [uid, e] : store.Events()) {
    // Parameters become an array of [name, value] pairs, such as [["level",3]], which keeps their
    // order and any repeated name.
    nlohmann::ordered_json params = nlohmann::ordered_json::array();
    for (const auto& p : e.parameters)
      std::visit([&](const auto& v) { params.push_back({p.name, v}); }, p.value);
    std::printf("%s %s %s\n", uid.c_str(), e.name.c_str(), params.dump().c_str());
  }
  return 0;
}

// The counts include the command's name: ban takes 2 or 3, being the name, the UID and an optional
// reason.
struct Command {
  size_t minArgs, maxArgs;
  std::function<int(AdminStore&, const Args&)> run;
};

const std::map<std::string, Command>& Commands() {
  static const std::map<std::string, Command> commands = {
      {"ban", {2, 3, Ban}},       {"unban", {2, 2, Unban}}, {"version", {2, 2, Version}},
      {"event", {3, 3, Event}},   {"set", {4, 4, Set}},     {"get", {3, 3, Get}},
      {"delete", {3, 3, Delete}}, {"list", {2, 2, List}},   {"accounts", {1, 1, Accounts}},
      {"events", {1, 1, Events}},
  };
  return commands;
}

}  // namespace

int RunCommand(AdminStore& store, const Args& args) {
  if (args.empty()) return Fail(std::string("no command\n") + kCommandHelp);
  auto it = Commands().find(args[0]);
  if (it == Commands().end()) return Fail("unknown command " + args[0] + "\n" + kCommandHelp);
  if (args.size() < it->second.minArgs || args.size() > it->second.maxArgs)
    return Fail("wrong number of arguments for " + args[0] + "\n" + kCommandHelp);
  try {
    // The count has been checked by now, so the handler's a[1] to a[3] exist. Only StoreError
    // becomes a message here; other exceptions go on to the caller.
    return it->second.run(store, args);
  } catch (const services::StoreError& e) {
    return Fail(e.what());
  }
}

}  // namespace admin
