#include <gtest/gtest.h>

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "app/completeness/source_code.h"
#include "server/rpc/dispatcher.h"
#include "server/services/services.h"
#include "support/printers.h"

// Every remote method that the app's code sends has a method of the stand-in, with as many arguments, so no
// call of the app meets an unknown method. The framework's tables pass on calls whose names their callers
// give; the stand-in answers those of the layouts, the unique lookup and `Config`, which their own tests try.
namespace test {
namespace {

struct Send {
    QString where;
    QString classPath;
    QString method;
    /// When the arguments are written out as a list.
    std::optional<int> argumentCount;
};

struct Sends {
    std::vector<Send> found;
    /// Sends whose class path or method the reader cannot tell.
    QStringList problems;
};

using Files = std::vector<source::File>;

QString stem(const QString& path) {
    return QFileInfo(path).completeBaseName();
}

const source::File* fileAt(const Files& files, const QString& path) {
    const auto found =
        std::ranges::find_if(files, [&](const source::File& file) { return file.path == path; });
    return found == files.end() ? nullptr : &*found;
}

/// The values given to a constant of that name in the file: `kClassPath = "kelo.yumo.user.UserService"`.
QStringList definitions(const source::File& file, const QString& name) {
    QStringList values;
    // The word boundary keeps a longer name that ends in `name` from matching, and the literal has
    // to follow the equals sign directly. `name` goes into the pattern unescaped, which suits the
    // plain identifiers that the callers pass.
    const QRegularExpression definition("\\b" + name + "\\s*=\\s*\"([^\"]*)\"");
    for (const auto& match : definition.globalMatch(file.code)) values.append(match.captured(1));
    return values;
}

/// The file, then the project headers that it includes, and theirs, nearest first.
std::vector<const source::File*> reachable(const Files& files, const source::File& file) {
    static const QRegularExpression include(R"(#include\s+"([^"]+)\")");
    std::vector<const source::File*> seen{&file};
    // The list grows while it is walked, so the loop goes by index: an iterator might not survive
    // `push_back`. New headers join at the end, which gives the nearest-first order, and the
    // search in `seen` stops headers that include one another from looping forever.
    for (std::size_t next = 0; next < seen.size(); ++next) {
        for (const auto& match : include.globalMatch(seen[next]->code)) {
            const source::File* header = fileAt(files, "src/" + match.captured(1));
            if (header && std::ranges::find(seen, header) == seen.end()) seen.push_back(header);
        }
    }
    return seen;
}

/// A constant of the file, or of a header it includes. Where several headers give one, that of the file's
/// own class wins: user_service_calls.cpp belongs to user_service.h.
std::optional<QString> constantOf(const Files& files, const source::File& file, const QString& name) {
    if (const QStringList own = definitions(file, name); !own.isEmpty()) return own.first();
    QStringList all;
    QStringList owners;
    for (const source::File* header : reachable(files, file)) {
        const QStringList values = definitions(*header, name);
        all += values;
        // By stem, `a_service_calls` starts with `a_service` and not with `b_service`. So when
        // both headers give `kClassPath`, "a.A" is the owner's value and "b.B" is merely one of
        // `all`.
        if (stem(file.path).startsWith(stem(header->path))) owners += values;
    }
    // Equal values from several headers count once, so two headers conflict here when their values
    // differ. With neither a single owner's value nor a single value overall, the name stays
    // unresolved and its send becomes a problem.
    all.removeDuplicates();
    owners.removeDuplicates();
    if (owners.size() == 1) return owners.first();
    if (all.size() == 1) return all.first();
    return std::nullopt;
}

/// A constant of the class `owner`, wherever that class is declared.
std::optional<QString> memberOf(const Files& files, const QString& owner, const QString& name) {
    const QRegularExpression declares("\\b(class|struct)\\s+" + owner + "\\b");
    QStringList values;
    for (const source::File& file : files) {
        if (file.code.contains(declares)) values += definitions(file, name);
    }
    values.removeDuplicates();
    return values.size() == 1 ? std::optional(values.first()) : std::nullopt;
}

std::optional<QString> classPathOf(const Files& files, const source::File& file, const QString& argument) {
    if (auto text = source::wholeText(argument)) return text;
    if (argument == "staticClass().path()") {
        static const QRegularExpression described(R"(Describe<[^>]*>\s*\(\s*"([^"]+)\")");
        const auto match = described.match(file.code);
        return match.hasMatch() ? std::optional(match.captured(1)) : std::nullopt;
    }
    // Splits off the last qualifier and drops the namespaces before it: `kClassPath` leaves the
    // first group empty and is looked up from the file, while `yumo::b::BService::kClassPath`
    // gives `BService` and is looked up in that class. Another kind of expression does not match
    // and leaves the path unknown.
    static const QRegularExpression constant(R"(^(?:(?:\w+::)*(\w+)::)?(\w+)$)");
    const auto match = constant.match(argument);
    if (!match.hasMatch()) return std::nullopt;
    return match.captured(1).isEmpty() ? constantOf(files, file, match.captured(2))
                                       : memberOf(files, match.captured(1), match.captured(2));
}

std::optional<int> countOf(const QString& argument) {
    // A variable such as `arguments` has no list to count, which gives nothing rather than zero;
    // `{}` does give zero. A comma nested in a call, a record or a string does not split:
    // `{first(1, 2), Record{{"k", 3}}}` counts 2.
    if (!argument.startsWith('{') || !argument.endsWith('}')) return std::nullopt;
    return static_cast<int>(source::arguments(argument, 0).size());
}

/// A function that passes its parameters on to a send as its method and, perhaps, its arguments:
///
///     void call(const QString& method, const Array& args) { ESB::send4(kClassPath, method, args); }
struct Relay {
    QString name;
    /// Where its parameter list opens.
    qsizetype open = 0;
    qsizetype methodIndex = -1;
    qsizetype argumentsIndex = -1;
};

/// The position of the parameter that the list declares by that name; -1 when it declares none.
qsizetype parameterIndex(const QStringList& parameters, const QString& name) {
    // Matches an optional `const`, a type, `&` or `*`, the name and an optional default, as in
    // `const ResultHandler& result = {}`. The name is escaped because callers pass the text of an
    // argument, which may be an expression such as `{}` and not an identifier.
    const QRegularExpression declares(R"(^(const\s+)?[\w:<>]+\s*[&*]?\s*)" +
                                      QRegularExpression::escape(name) + R"(\s*(=.*)?$)");
    for (qsizetype i = 0; i < parameters.size(); ++i) {
        if (declares.match(parameters[i]).hasMatch()) return i;
    }
    return -1;
}

/// The function around the send at `position` that declares the parameter `method`.
std::optional<Relay> relayOf(const QString& code, qsizetype position, const QString& method,
                             const QString& arguments) {
    static const QRegularExpression opening(R"(\b(\w+)\s*\()");
    std::optional<Relay> found;
    for (const auto& match : opening.globalMatch(code.left(position))) {
        const QStringList parameters = source::arguments(code, match.capturedEnd() - 1);
        const qsizetype index = parameterIndex(parameters, method);
        if (index >= 0) {
            // A later match replaces an earlier one, so the closest such function before the send
            // wins.
            found = Relay{match.captured(1), match.capturedEnd() - 1, index,
                          parameterIndex(parameters, arguments)};
        }
    }
    return found;
}

/// The sends that reach the stand-in through calls of the relay in its file.
void readRelayed(const source::File& file, const Relay& relay, const QString& classPath, Sends& sends) {
    const QRegularExpression call("\\b" + relay.name + R"(\s*\()");
    for (const auto& match : call.globalMatch(file.code)) {
        // The pattern also matches the relay's own definition, whose parameters would be read as
        // arguments.
        if (match.capturedEnd() - 1 == relay.open) continue;
        const QString where = file.where(match.capturedStart());
        const QStringList arguments = source::arguments(file.code, match.capturedEnd() - 1);
        const auto method = relay.methodIndex < arguments.size()
                                ? source::wholeText(arguments[relay.methodIndex])
                                : std::nullopt;
        // Relays are followed one step: a call that passes on a variable in its turn, such as
        // `call(which, {})`, is a problem.
        if (!method) {
            sends.problems.append(where + ": a call of " + relay.name + " whose method is not written out");
            continue;
        }
        // The arguments may be left to a default, or may not be a parameter at all; the method is
        // then still recorded, without a count. `call("five", {1, 2, 3})` has them at index 1 and
        // counts 3.
        const bool counted = relay.argumentsIndex >= 0 && relay.argumentsIndex < arguments.size();
        sends.found.push_back(
            {where, classPath, *method, counted ? countOf(arguments[relay.argumentsIndex]) : std::nullopt});
    }
}

Sends readSends(const Files& files) {
    static const QRegularExpression call(R"(\bESB::(send4|send3|send)\s*\()");
    Sends sends;
    for (const source::File& file : files) {
        for (const auto& match : call.globalMatch(file.code)) {
            if (file.code.left(match.capturedStart()).trimmed().endsWith("void")) continue;  // its definition
            const QString where = file.where(match.capturedStart());
            const QStringList arguments = source::arguments(file.code, match.capturedEnd() - 1);
            // `send4` begins with the class path, while `send3` and `send` have one argument
            // before it. The method and the argument list follow, so `send4` needs at least 3
            // arguments and the others 4.
            const int first = match.captured(1) == "send4" ? 0 : 1;
            if (arguments.size() < first + 3) {
                sends.problems.append(where + ": a send without its arguments");
                continue;
            }
            // The framework's tables pass on what their callers name.
            const auto method = source::wholeText(arguments[first + 1]);
            // A framework send that writes out its method is still checked, as "load" is in the
            // test below.
            if (!method && file.path.startsWith("src/framework/")) continue;
            const auto classPath = classPathOf(files, file, arguments[first]);
            if (!classPath) {
                sends.problems.append(where + ": cannot tell the class path " + arguments[first]);
                continue;
            }
            if (method) {
                sends.found.push_back({where, *classPath, *method, countOf(arguments[first + 2])});
            } else if (const auto relay = relayOf(file.code, match.capturedStart(), arguments[first + 1],
                                                  arguments[first + 2])) {
                // The calls of the relay are recorded in place of this send, each with its own
                // position.
                readRelayed(file, *relay, *classPath, sends);
            } else {
                sends.problems.append(where + ": a send whose method is not written out");
            }
        }
    }
    return sends;
}

std::vector<source::File> fixture(std::initializer_list<std::pair<const char*, const char*>> files) {
    std::vector<source::File> read;
    // Comments go, as a send in them is not a call, but the line breaks stay: the test counts
    // lines past a commented send.
    for (const auto& [path, code] : files) read.push_back({path, source::withoutComments(code)});
    return read;
}

TEST(RemoteMethods, TheReaderTellsEachFormOfASend) {
    const Sends sends = readSends(fixture({
        {"src/app/a/a_service.h", R"(class AService { static constexpr const char* kClassPath = "a.A"; };)"},
        {"src/app/b/b_service.h", R"(class BService { static constexpr const char* kClassPath = "b.B"; };)"},
        {"src/app/a/a_service_calls.cpp", R"code(
            #include "app/a/a_service.h"
            #include "app/b/b_service.h"
            constexpr const char* kCodePath = "a.Code";
            void AService::one() {
                ESB::send4(kClassPath, "one", {first(1, 2), Record{{"k", 3}}}, done);
                // ESB::send4(kClassPath, "commented", {});
                ESB::send3(0, kCodePath, "two", {}, done, {}, ioError);
                ESB::send(kuid, BService::kClassPath,
                          "three", arguments, done);
                ESB::send4("c.C", "four", {"x, y"});
                ESB::send4(kClassPath, methodName, {});
            }
        )code"},
        {"src/app/c/c_service.cpp", R"code(
            namespace {
            void call(const QString& method, const Array& args, const ResultHandler& result = {}) {
                ESB::send4(CService::kClassPath, method, args, result);
            }
            }
            void CService::five() { call("five", {1, 2, 3}); }
            void CService::six(const QString& which) { call(which, {}); }
        )code"},
        {"src/app/c/c_service.h", R"(struct CService { static constexpr const char* kClassPath = "c.C"; };)"},
        {"src/framework/d.cpp", R"code(
            const ClassInfo& D::staticClass() { return Describe<D, DaoAble>("d.D").info(); }
            void D::load() { ESB::send(0, staticClass().path(), "load", {path}, done); }
            void D::pass(const QString& name) { ESB::send(0, classPath, name, {}, done); }
        )code"},
        {"src/framework/esb/esb.cpp", R"(void ESB::send4(const QString& classPath, const QString& m) {})"},
    }));

    const std::vector<std::tuple<QString, QString, std::optional<int>, QString>> expected{
        {"a.A", "one", 2, "src/app/a/a_service_calls.cpp:6"},
        {"a.Code", "two", 0, "src/app/a/a_service_calls.cpp:8"},
        {"b.B", "three", std::nullopt, "src/app/a/a_service_calls.cpp:9"},
        {"c.C", "four", 1, "src/app/a/a_service_calls.cpp:11"},
        {"c.C", "five", 3, "src/app/c/c_service.cpp:7"},
        {"d.D", "load", 1, "src/framework/d.cpp:3"},
    };
    // Ends the test on a mismatch, as the loop indexes `found` up to the expected size.
    ASSERT_EQ(sends.found.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Send& send = sends.found[i];
        EXPECT_EQ(std::tie(send.classPath, send.method, send.argumentCount, send.where), expected[i]);
    }
    // The framework's `pass` appears in neither list: its method is a parameter, and framework
    // sends of that kind are passed over.
    EXPECT_EQ(sends.problems,
              QStringList({"src/app/a/a_service_calls.cpp:12: a send whose method is not written out",
                           "src/app/c/c_service.cpp:8: a call of call whose method is not written out"}));
}

TEST(RemoteMethods, EverySendOfTheAppHasAStandInMethodWithItsArguments) {
    standin::Dispatcher standIn;
    standin::addServices(standIn);
    const Sends sends = readSends(source::read({"src"}, {".cpp", ".h"}));
    EXPECT_TRUE(sends.problems.isEmpty()) << sends.problems.join('\n').toStdString();
    EXPECT_GT(sends.found.size(), 30U) << "the reader reaches the sources";

    for (const Send& send : sends.found) {
        // A method can have several counts, and none at all means that the dispatcher does not
        // know it.
        const std::vector<int> counts = standIn.argumentCounts(send.classPath, send.method);
        const std::string call = (send.where + ": " + send.classPath + ':' + send.method).toStdString();
        EXPECT_FALSE(counts.empty()) << call << " is not a method of the stand-in";
        // An argument count of 0 is still checked, as the condition asks for a missing count and
        // not for zero.
        if (counts.empty() || !send.argumentCount) continue;
        EXPECT_TRUE(std::ranges::find(counts, *send.argumentCount) != counts.end())
            << call << " is sent " << *send.argumentCount << " arguments";
    }
}

}  // namespace
}  // namespace test
