#pragma once

// The typed codec behind every stored file. A type describes its stored form once, in a
// specialisation of Codec<T>; the writer and the reader below both walk that description,
// so reading and writing cannot drift apart.
//
//   struct:          static constexpr auto fields() -> std::tuple<Field<...>...>, keys ascending
//   payload case:    as a struct, plus static constexpr std::string_view name
//   plain enum:      EnumNames<E> (orvane/util/enumnames.h)
//   std::variant:    of payload cases; stored as {"<name>": {payload}}
//
// Reading uses simdjson's DOM for speed; nothing of simdjson leaves this header's users.

#include "orvane/store/jsoncodec.h"
#include "orvane/util/date.h"
#include "orvane/util/enumnames.h"
#include "orvane/util/uuid.h"
#include "store/hugepages_p.h"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace orvane::codec {

template <class T> struct Codec; // specialised per stored type

template <class Owner, class Member> struct Field {
    std::string_view key;
    Member Owner::*member;
};

template <class Owner, class Member>
constexpr Field<Owner, Member> field(std::string_view key, Member Owner::*member) {
    return {key, member};
}

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};
template <class T> struct IsVector : std::false_type {};
template <class T> struct IsVector<std::vector<T>> : std::true_type {};
template <class T> struct IsVector<std::span<const T>> : std::true_type {};
template <class T> struct IsSet : std::false_type {};
template <class T> struct IsSet<std::set<T>> : std::true_type {};
template <class T> struct IsVariant : std::false_type {};
// A list type of our own, stored as an array of its value_type like a std::vector: it has
// size(), reserve(n), push_back(value), and readInto(i, value), which writes element i over a
// value so that its texts reuse their room. Specialised next to the type's description.
template <class T> struct IsOwnList : std::false_type {};
template <class... Ts> struct IsVariant<std::variant<Ts...>> : std::true_type {};

template <class T>
concept Described = requires {
    Codec<T>::fields();
};

// Files are written with their keys in ascending order by writing fields in description
// order; this keeps every description sorted, so no writer needs to sort at run time.
template <class Tuple, std::size_t... I>
constexpr bool keysAscending(const Tuple &t, std::index_sequence<I...>) {
    std::array<std::string_view, sizeof...(I)> keys{std::get<I>(t).key...};
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (!(keys[i - 1] < keys[i]))
            return false;
    return true;
}
template <class T> constexpr bool describedInKeyOrder() {
    constexpr auto f = Codec<T>::fields();
    return keysAscending(f, std::make_index_sequence<std::tuple_size_v<decltype(f)>>{});
}

// ---------------------------------------------------------------------------------------
// Writing

// Writes the pretty-printed form straight into one growing buffer: two spaces per level,
// `"key": value`, one member or element per line, `{}` / `[]` when empty.
class Writer {
public:
    explicit Writer(std::size_t reserve = 0) { grow(reserve); }
    // Hands the text to `sink` a piece at a time instead of holding all of it, so a large file
    // costs one small buffer, reused, rather than a buffer of its whole size.
    explicit Writer(const ByteSink &sink) : sink_(&sink) { grow(sinkPiece + 4096); }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    // Keys are the descriptions' own literals: plain ASCII that needs no escaping.
    void key(std::string_view k) {
        separate();
        char *p = room(k.size() + 4);
        *p++ = '"';
        std::memcpy(p, k.data(), k.size());
        p += k.size();
        *p++ = '"';
        *p++ = ':';
        *p++ = ' ';
        len_ += k.size() + 4;
        afterKey_ = true;
        path_.push_back({k, 0});
    }
    void endKey() { path_.pop_back(); }
    void pushIndex(std::size_t i) { path_.push_back({{}, i}); }
    void popIndex() { path_.pop_back(); }

    void value(std::int64_t v) {
        separate();
        char *p = room(24);
        len_ += static_cast<std::size_t>(std::to_chars(p, p + 24, v).ptr - p);
    }
    void value(double v) {
        if (!std::isfinite(v)) {
            fail("Unable to encode Double." + std::string(std::isnan(v) ? "nan" : "inf") +
                 " directly in JSON.");
            return;
        }
        separate();
        char *p = room(32);
        auto r = std::to_chars(p, p + 32, v);
        // The shortest form of a large whole double can be a run of digits beyond the 64-bit
        // range, which strict readers (ours among them) refuse: write those in exponent form.
        if (std::fabs(v) >= 1e15 &&
            std::find_if(p, r.ptr, [](char c) { return c == '.' || c == 'e'; }) == r.ptr)
            r = std::to_chars(p, p + 32, v, std::chars_format::scientific);
        len_ += static_cast<std::size_t>(r.ptr - p);
    }
    void value(bool v) {
        separate();
        raw(v ? std::string_view("true") : std::string_view("false"));
    }
    // Text from outside (names, ids); checked and escaped.
    void value(std::string_view s) {
        if (!simdjson::validate_utf8(s.data(), s.size())) {
            fail("The text is not valid UTF-8.");
            return;
        }
        separate();
        string(s);
    }
    // Text the codec formed itself (UUIDs, dates, case names): ASCII without escapes.
    void plainValue(std::string_view s) {
        separate();
        char *p = room(s.size() + 2);
        *p++ = '"';
        std::memcpy(p, s.data(), s.size());
        p[s.size()] = '"';
        len_ += s.size() + 2;
    }

    void fail(std::string message) {
        if (error_)
            return;
        Error e;
        e.kind = Error::Kind::invalidValue;
        e.message = std::move(message);
        for (const auto &step : path_)
            e.path.push_back(step.key.data() ? std::string(step.key)
                                             : "Index " + std::to_string(step.index));
        error_ = std::move(e);
    }

    const std::optional<Error> &error() const { return error_; }
    std::size_t size() const { return len_; }
    // Room for a document of about `total` bytes, so the long list at the root is not copied
    // again and again as it grows; nested lists leave the growth to room().
    void expect(std::size_t total) {
        if (!sink_ && depth_ == 1 && total > out_.size())
            grow(std::max(total, out_.size() * 2));
    }
    std::string take() {
        raw("\n");
        out_.resize(len_);
        return std::move(out_);
    }
    // Ends the text and hands the rest to the sink; false when the sink refused a piece.
    bool finish() {
        raw("\n");
        pour();
        return sinkAccepted_;
    }

private:
    struct Step {
        std::string_view key; // no data() for an array position
        std::size_t index;
    };

    // Makes room for n more bytes and returns where they go; the caller advances len_.
    char *room(std::size_t n) {
        if (sink_ && len_ + n > sinkPiece)
            pour();
        if (out_.size() - len_ < n)
            grow(std::max(out_.size() * 2, len_ + n + 4096));
        return out_.data() + len_;
    }
    void grow(std::size_t size) {
#if defined(__cpp_lib_string_resize_and_overwrite)
        // The new tail is written before it is read; zero-filling it first would only cost.
        out_.resize_and_overwrite(size, [](char *, std::size_t n) { return n; });
#else
        out_.resize(size);
#endif
    }
    void raw(std::string_view s) {
        std::memcpy(room(s.size()), s.data(), s.size());
        len_ += s.size();
    }
    void open(char c) {
        separate();
        *room(1) = c;
        ++len_;
        ++depth_;
        first_ = true;
    }
    void close(char c) {
        --depth_;
        if (!first_)
            newline();
        *room(1) = c;
        ++len_;
        first_ = false;
    }
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (depth_ == 0)
            return;
        if (!first_) {
            *room(1) = ',';
            ++len_;
        }
        newline();
        first_ = false;
    }
    void newline() {
        const auto indent = static_cast<std::size_t>(depth_) * 2;
        char *p = room(indent + 1);
        *p = '\n';
        std::memset(p + 1, ' ', indent);
        len_ += indent + 1;
    }
    void string(std::string_view s) {
        raw("\"");
        std::size_t run = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            if (c >= 0x20 && c != '"' && c != '\\')
                continue;
            raw(s.substr(run, i - run));
            run = i + 1;
            switch (c) {
            case '"':
                raw("\\\"");
                break;
            case '\\':
                raw("\\\\");
                break;
            case '\n':
                raw("\\n");
                break;
            case '\r':
                raw("\\r");
                break;
            case '\t':
                raw("\\t");
                break;
            case '\b':
                raw("\\b");
                break;
            case '\f':
                raw("\\f");
                break;
            default: {
                static constexpr char hex[] = "0123456789abcdef";
                const char u[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
                raw(std::string_view(u, sizeof u));
            }
            }
        }
        raw(s.substr(run));
        raw("\"");
    }

    void pour() {
        if (sinkAccepted_ && len_ > 0)
            sinkAccepted_ = (*sink_)(std::string_view(out_.data(), len_));
        len_ = 0;
    }

    static constexpr std::size_t sinkPiece = std::size_t(1) << 20;
    const ByteSink *sink_ = nullptr;
    bool sinkAccepted_ = true;
    std::string out_; // out_.size() is the capacity in use; len_ the bytes written
    std::size_t len_ = 0;
    int depth_ = 0;
    bool first_ = true;
    bool afterKey_ = false;
    std::vector<Step> path_;
    std::optional<Error> error_;
};

template <class T> void write(Writer &w, const T &v);

template <class Owner, class Tuple, std::size_t... I>
void writeFields(Writer &w, const Owner &o, const Tuple &fields, std::index_sequence<I...>) {
    (
        [&] {
            const auto &f = std::get<I>(fields);
            const auto &member = o.*(f.member);
            using M = std::remove_cvref_t<decltype(member)>;
            if constexpr (IsOptional<M>::value) {
                if (!member)
                    return;
                w.key(f.key);
                write(w, *member);
            } else {
                w.key(f.key);
                write(w, member);
            }
            w.endKey();
        }(),
        ...);
}

template <class T> void write(Writer &w, const T &v) {
    if constexpr (std::is_same_v<T, std::int64_t>) {
        w.value(v);
    } else if constexpr (std::is_same_v<T, double>) {
        w.value(v);
    } else if constexpr (std::is_same_v<T, bool>) {
        w.value(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        w.value(std::string_view(v));
    } else if constexpr (std::is_same_v<T, Uuid>) {
        const auto c = v.chars();
        w.plainValue(std::string_view(c.data(), c.size()));
    } else if constexpr (std::is_same_v<T, Date>) {
        if (const auto c = formatISO8601Chars(v))
            w.plainValue(std::string_view(c->data(), c->size()));
        else
            w.fail("The date lies outside the years 0000 to 9999.");
    } else if constexpr (std::is_enum_v<T>) {
        const auto name = toString(v);
        if (name.empty())
            w.fail("The value is no case of " + std::string(EnumNames<T>::typeName) + ".");
        else
            w.plainValue(name);
    } else if constexpr (IsVector<T>::value || IsSet<T>::value) {
        w.beginArray();
        std::size_t i = 0;
        const std::size_t start = w.size();
        for (const auto &e : v) {
            w.pushIndex(i++);
            write(w, e);
            w.popIndex();
            // After the first element of a long list, make room for all of them at once.
            if (i == 1 && v.size() > 16)
                w.expect(start + (w.size() - start) * v.size() * 5 / 4);
        }
        w.endArray();
    } else if constexpr (IsOwnList<T>::value) {
        w.beginArray();
        typename T::value_type e{};
        const std::size_t start = w.size();
        for (std::size_t i = 0; i < v.size(); ++i) {
            v.readInto(i, e);
            w.pushIndex(i);
            write(w, e);
            w.popIndex();
            if (i == 0 && v.size() > 16)
                w.expect(start + (w.size() - start) * v.size() * 5 / 4);
        }
        w.endArray();
    } else if constexpr (IsVariant<T>::value) {
        std::visit(
            [&](const auto &c) {
                using C = std::remove_cvref_t<decltype(c)>;
                w.beginObject();
                w.key(Codec<C>::name);
                write(w, c);
                w.endKey();
                w.endObject();
            },
            v);
    } else {
        static_assert(Described<T>, "no stored form described for this type");
        static_assert(describedInKeyOrder<T>(), "fields must be described in ascending key order");
        constexpr auto fields = Codec<T>::fields();
        w.beginObject();
        writeFields(w, v, fields, std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
        w.endObject();
    }
}

// ---------------------------------------------------------------------------------------
// Reading
//
// A broken rule throws DecodeFailure from where it is found; each level it passes on the way
// out puts its key or "Index N" in front of the path, so the path costs nothing on the way
// in. The exception never leaves decode().

// From this size on, a buffer about to be filled is backed with huge pages.
inline constexpr std::size_t hugeBuffer = std::size_t(4) << 20;

struct DecodeFailure {
    Error error;
};

[[noreturn]] inline void failDecoding(Error::Kind kind, std::string message) {
    Error e;
    e.kind = kind;
    e.message = std::move(message);
    throw DecodeFailure{std::move(e)};
}

template <class F> decltype(auto) atKey(std::string_view key, F &&f) {
    try {
        return f();
    } catch (DecodeFailure &d) {
        d.error.path.insert(d.error.path.begin(), std::string(key));
        throw;
    }
}

template <class F> decltype(auto) atIndex(std::size_t index, F &&f) {
    try {
        return f();
    } catch (DecodeFailure &d) {
        d.error.path.insert(d.error.path.begin(), "Index " + std::to_string(index));
        throw;
    }
}

inline const char *describeType(simdjson::dom::element_type t) {
    using ET = simdjson::dom::element_type;
    switch (t) {
    case ET::ARRAY:
        return "an array";
    case ET::OBJECT:
        return "a dictionary";
    case ET::INT64:
    case ET::UINT64:
    case ET::DOUBLE:
        return "a number";
    case ET::STRING:
        return "a string";
    case ET::BOOL:
        return "bool";
    case ET::NULL_VALUE:
        return "null";
    }
    return "an unknown value";
}

template <class T> constexpr const char *typeName() {
    if constexpr (std::is_same_v<T, std::int64_t>)
        return "Int";
    else if constexpr (std::is_same_v<T, double>)
        return "Double";
    else if constexpr (std::is_same_v<T, bool>)
        return "Bool";
    else if constexpr (IsVector<T>::value || IsSet<T>::value || IsOwnList<T>::value)
        return "Array<Any>";
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Uuid> ||
                       std::is_same_v<T, Date> || std::is_enum_v<T>)
        return "String";
    else
        return "Dictionary<String, Any>";
}

template <class T> [[noreturn]] void mismatch(simdjson::dom::element e) {
    failDecoding(Error::Kind::typeMismatch, std::string("Expected to decode ") + typeName<T>() +
                                                " but found " + describeType(e.type()) +
                                                " instead.");
}

template <class T> T read(simdjson::dom::element e);

inline std::string_view readString(simdjson::dom::element e) {
    std::string_view s;
    if (e.get_string().get(s) != simdjson::SUCCESS)
        mismatch<std::string>(e);
    return s;
}

inline std::int64_t readInt(simdjson::dom::element e) {
    using simdjson::SUCCESS;
    std::int64_t i = 0;
    if (e.get_int64().get(i) == SUCCESS)
        return i;
    std::uint64_t u = 0;
    if (e.get_uint64().get(u) == SUCCESS)
        failDecoding(Error::Kind::dataCorrupted,
                     "Parsed JSON number <" + std::to_string(u) + "> does not fit in Int.");
    double d = 0;
    if (e.get_double().get(d) == SUCCESS) {
        // 60.0 and 6e1 are whole numbers; 60.5 and 1e300 are not Ints.
        if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<std::int64_t>(d);
        char buf[32];
        const auto res = std::to_chars(buf, buf + sizeof buf, d);
        failDecoding(Error::Kind::dataCorrupted,
                     "Parsed JSON number <" + std::string(buf, res.ptr) + "> does not fit in Int.");
    }
    mismatch<std::int64_t>(e);
}

// The members of obj that the description names, by field position (the last one wins when a
// key repeats); a member named by no field is skipped.
template <std::size_t N>
std::array<simdjson::dom::element, N> membersByKey(simdjson::dom::object obj,
                                                   const std::array<std::string_view, N> &keys,
                                                   std::array<bool, N> &present) {
    std::array<simdjson::dom::element, N> found{};
    for (auto member : obj) {
        for (std::size_t i = 0; i < N; ++i) {
            if (member.key == keys[i]) {
                found[i] = member.value;
                present[i] = true;
                break;
            }
        }
    }
    return found;
}

template <class T, class Tuple, std::size_t... I>
T readFields(simdjson::dom::object obj, const Tuple &fields, std::index_sequence<I...>) {
    constexpr std::size_t N = sizeof...(I);
    std::array<bool, N> present{};
    [[maybe_unused]] const auto found = membersByKey<N>(obj, {std::get<I>(fields).key...}, present);
    T out{};
    (
        [&] {
            const auto &f = std::get<I>(fields);
            using M = std::remove_cvref_t<decltype(out.*(f.member))>;
            if constexpr (IsOptional<M>::value) {
                // An optional may be missing or null; both give no value.
                if (!present[I] || found[I].is_null())
                    return;
                using V = typename M::value_type;
                V v = atKey(f.key, [&] { return read<V>(found[I]); });
                if constexpr (requires { Codec<V>::accept(v); }) {
                    if (!Codec<V>::accept(v))
                        return;
                }
                out.*(f.member) = std::move(v);
            } else {
                // A required key: missing is keyNotFound at the object, null is valueNotFound at
                // the key, so the error names where the value should have been.
                if (!present[I])
                    failDecoding(Error::Kind::keyNotFound,
                                 "No value associated with key \"" + std::string(f.key) + "\".");
                out.*(f.member) = atKey(f.key, [&] {
                    if (found[I].is_null())
                        failDecoding(Error::Kind::valueNotFound,
                                     std::string("Expected ") + typeName<M>() +
                                         " value but found null instead.");
                    return read<M>(found[I]);
                });
            }
        }(),
        ...);
    return out;
}

// Only keys naming a case count, and there must be exactly one: other keys are left for newer
// writers, but two cases could not both be meant.
template <class V, std::size_t... I>
V readVariant(simdjson::dom::object obj, std::index_sequence<I...>) {
    constexpr std::size_t N = sizeof...(I);
    const std::array<std::string_view, N> names{Codec<std::variant_alternative_t<I, V>>::name...};
    std::size_t count = 0;
    std::size_t which = 0;
    simdjson::dom::element payload;
    for (auto member : obj) {
        for (std::size_t i = 0; i < N; ++i) {
            if (member.key == names[i]) {
                ++count;
                which = i;
                payload = member.value;
                break;
            }
        }
    }
    if (count != 1)
        failDecoding(Error::Kind::typeMismatch, "Invalid number of keys found, expected one.");
    std::optional<V> out;
    (
        [&] {
            if (which != I)
                return;
            using C = std::variant_alternative_t<I, V>;
            atKey(names[I], [&] { out.emplace(std::in_place_index<I>, read<C>(payload)); });
        }(),
        ...);
    return std::move(*out);
}

template <class T> T read(simdjson::dom::element e) {
    using simdjson::SUCCESS;
    if constexpr (std::is_same_v<T, std::int64_t>) {
        return readInt(e);
    } else if constexpr (std::is_same_v<T, double>) {
        double d = 0;
        if (e.get_double().get(d) != SUCCESS) // integers are doubles too
            mismatch<T>(e);
        return d;
    } else if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        if (e.get_bool().get(b) != SUCCESS)
            mismatch<T>(e);
        return b;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(readString(e));
    } else if constexpr (std::is_same_v<T, Uuid>) {
        auto u = Uuid::parse(readString(e));
        if (!u)
            failDecoding(Error::Kind::dataCorrupted,
                         "Attempted to decode UUID from invalid UUID string.");
        return *u;
    } else if constexpr (std::is_same_v<T, Date>) {
        auto d = parseISO8601(readString(e));
        if (!d)
            failDecoding(Error::Kind::dataCorrupted,
                         "Expected date string to be ISO8601-formatted.");
        return *d;
    } else if constexpr (std::is_enum_v<T>) {
        const auto s = readString(e);
        auto v = fromString<T>(s);
        if (!v)
            failDecoding(Error::Kind::dataCorrupted,
                         "Cannot initialize " + std::string(EnumNames<T>::typeName) +
                             " from invalid String value " + std::string(s));
        return *v;
    } else if constexpr (IsVector<T>::value || IsSet<T>::value || IsOwnList<T>::value) {
        using E = typename T::value_type;
        simdjson::dom::array arr;
        if (e.get_array().get(arr) != SUCCESS)
            mismatch<T>(e);
        T out;
        if constexpr (IsVector<T>::value) {
            out.reserve(arr.size());
            if (out.capacity() * sizeof(E) >= hugeBuffer)
                adviseHugePages(out.data(), out.capacity() * sizeof(E));
        } else if constexpr (IsOwnList<T>::value) {
            out.reserve(arr.size());
        }
        std::size_t i = 0;
        for (auto child : arr) {
            atIndex(i++, [&] {
                if (child.is_null())
                    failDecoding(Error::Kind::valueNotFound, std::string("Expected ") +
                                                                 typeName<E>() +
                                                                 " but found null instead.");
                if constexpr (IsVector<T>::value || IsOwnList<T>::value)
                    out.push_back(read<E>(child));
                else
                    out.insert(read<E>(child)); // a set keeps a repeated member once
            });
        }
        return out;
    } else if constexpr (IsVariant<T>::value) {
        simdjson::dom::object obj;
        if (e.get_object().get(obj) != SUCCESS)
            mismatch<T>(e);
        return readVariant<T>(obj, std::make_index_sequence<std::variant_size_v<T>>{});
    } else {
        static_assert(Described<T>, "no stored form described for this type");
        simdjson::dom::object obj;
        if (e.get_object().get(obj) != SUCCESS)
            mismatch<T>(e);
        constexpr auto fields = Codec<T>::fields();
        return readFields<T>(obj, fields,
                             std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
    }
}

// ---------------------------------------------------------------------------------------
// Entry points, instantiated once per stored type in the codec's .cpp files.

template <class T> [[nodiscard]] Result<std::string> encode(const T &value) {
    Writer w;
    write(w, value);
    if (w.error())
        return fail(*w.error());
    return w.take();
}

template <class T> Result<void> encode(const T &value, const ByteSink &sink) {
    Writer w(sink);
    write(w, value);
    if (w.error())
        return fail(*w.error());
    if (!w.finish()) {
        Error e;
        e.kind = Error::Kind::writeFailed;
        e.message = "The encoded text could not be written.";
        return fail(std::move(e));
    }
    return {};
}

// Parses `bytes`, then calls `release` (which may free them: the parsed document holds its own
// copy of every text) before the typed decoding.
template <class T, class Release>
[[nodiscard]] Result<T> decode(const JsonBytes &bytes, Release &&release) {
    static_assert(JsonBytes::padding >= simdjson::SIMDJSON_PADDING);
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    // The parser's buffers are sized for the whole text and mostly filled: huge pages spare
    // the page faults of a large file.
    if (bytes.size() >= hugeBuffer && parser.allocate(bytes.size()) == simdjson::SUCCESS &&
        parser.doc.allocate(bytes.size()) == simdjson::SUCCESS) {
        adviseHugePages(parser.doc.tape.get(), (bytes.size() + 3) * sizeof(std::uint64_t));
        adviseHugePages(parser.doc.string_buf.get(), 5 * bytes.size() / 3);
        adviseHugePages(parser.implementation->structural_indexes.get(),
                        bytes.size() * sizeof(std::uint32_t));
    }
    // A file holds exactly one JSON value; simdjson refuses trailing content, and numbers that
    // fit no 64-bit type.
    if (bytes.size() == 0 ||
        parser.parse(bytes.data(), bytes.size(), false).get(root) != simdjson::SUCCESS) {
        Error e;
        e.kind = Error::Kind::dataCorrupted;
        e.message = "The given data was not valid JSON.";
        return fail(std::move(e));
    }
    release();
    try {
        return read<T>(root);
    } catch (DecodeFailure &f) {
        return fail(std::move(f.error));
    }
}

} // namespace orvane::codec

namespace orvane {
template <class T> Result<std::string> encodeJSON(const T &value) {
    return codec::encode(value);
}
template <class T> Result<void> encodeJSON(const T &value, const ByteSink &sink) {
    return codec::encode(value, sink);
}
template <class T> Result<T> decodeJSON(const JsonBytes &bytes) {
    return codec::decode<T>(bytes, [] {});
}
template <class T> Result<T> decodeJSON(JsonBytes &&bytes) {
    return codec::decode<T>(bytes, [&] { bytes = JsonBytes(); });
}
} // namespace orvane

// Explicit instantiation of the public entry points for one stored type; used once per type,
// inside namespace orvane.
#define ORVANE_CODEC_INSTANTIATE(...)                                                              \
    template Result<std::string> encodeJSON<__VA_ARGS__>(const __VA_ARGS__ &);                     \
    template Result<void> encodeJSON<__VA_ARGS__>(const __VA_ARGS__ &, const ByteSink &);          \
    template Result<__VA_ARGS__> decodeJSON<__VA_ARGS__>(const JsonBytes &);                       \
    template Result<__VA_ARGS__> decodeJSON<__VA_ARGS__>(JsonBytes &&);
