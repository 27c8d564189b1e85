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

#include <simdjson.h>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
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
template <class T> struct IsSet : std::false_type {};
template <class T> struct IsSet<std::set<T>> : std::true_type {};
template <class T> struct IsVariant : std::false_type {};
template <class... Ts> struct IsVariant<std::variant<Ts...>> : std::true_type {};

template <class T>
concept Described = requires { Codec<T>::fields(); };

// Rule 13 is met by writing fields in description order; this keeps descriptions sorted.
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

class Writer {
public:
    explicit Writer(std::size_t reserve = 0) { out_.reserve(reserve); }

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    void key(std::string_view k) {
        separate();
        string(k);
        out_ += ": ";
        afterKey_ = true;
        path_.push_back(k);
    }
    void endKey() { path_.pop_back(); }
    void pushIndex(std::size_t i) { indexes_.push_back(i); path_.push_back({}); }
    void popIndex() { indexes_.pop_back(); path_.pop_back(); }

    void value(std::int64_t v) {
        separate();
        char buf[24];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }
    void value(double v) {
        if (!std::isfinite(v)) {
            fail("Unable to encode Double." + std::string(std::isnan(v) ? "nan" : "inf") +
                 " directly in JSON.");
            return;
        }
        separate();
        char buf[32];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        out_.append(buf, r.ptr);
    }
    void value(bool v) {
        separate();
        out_ += v ? "true" : "false";
    }
    void value(std::string_view s) {
        if (!validUtf8(s)) {
            fail("The text is not valid UTF-8.");
            return;
        }
        separate();
        string(s);
    }

    void fail(std::string message) {
        if (error_)
            return;
        Error e;
        e.kind = Error::Kind::invalidValue;
        e.message = std::move(message);
        std::size_t ix = 0;
        for (auto p : path_)
            e.path.push_back(p.data() ? std::string(p) : "Index " + std::to_string(indexes_[ix++]));
        error_ = std::move(e);
    }

    const std::optional<Error> &error() const { return error_; }
    std::string take() {
        out_ += '\n';
        return std::move(out_);
    }

private:
    void open(char c) {
        separate();
        out_ += c;
        ++depth_;
        first_ = true;
    }
    void close(char c) {
        --depth_;
        if (!first_)
            newline();
        out_ += c;
        first_ = false;
    }
    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (depth_ == 0)
            return;
        if (!first_)
            out_ += ',';
        newline();
        first_ = false;
    }
    void newline() {
        out_ += '\n';
        out_.append(static_cast<std::size_t>(depth_) * 2, ' ');
    }
    void string(std::string_view s) {
        out_ += '"';
        for (char ch : s) {
            auto c = static_cast<unsigned char>(ch);
            switch (c) {
            case '"': out_ += "\\\""; break;
            case '\\': out_ += "\\\\"; break;
            case '\n': out_ += "\\n"; break;
            case '\r': out_ += "\\r"; break;
            case '\t': out_ += "\\t"; break;
            case '\b': out_ += "\\b"; break;
            case '\f': out_ += "\\f"; break;
            default:
                if (c < 0x20) {
                    static constexpr char hex[] = "0123456789abcdef";
                    out_ += "\\u00";
                    out_ += hex[c >> 4];
                    out_ += hex[c & 15];
                } else {
                    out_ += ch;
                }
            }
        }
        out_ += '"';
    }
    static bool validUtf8(std::string_view s) {
        return simdjson::validate_utf8(s.data(), s.size());
    }

    std::string out_;
    int depth_ = 0;
    bool first_ = true;
    bool afterKey_ = false;
    std::vector<std::string_view> path_;
    std::vector<std::size_t> indexes_;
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
        w.value(std::string_view(v.toString()));
    } else if constexpr (std::is_same_v<T, Date>) {
        auto text = formatISO8601(v);
        if (text.empty())
            w.fail("The date lies outside the years 0000 to 9999.");
        else
            w.value(std::string_view(text));
    } else if constexpr (std::is_enum_v<T>) {
        w.value(toString(v));
    } else if constexpr (IsVector<T>::value || IsSet<T>::value) {
        w.beginArray();
        std::size_t i = 0;
        for (const auto &e : v) {
            w.pushIndex(i++);
            write(w, e);
            w.popIndex();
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

struct DecodeFailure {
    Error error;
};

class Reader {
public:
    void pushKey(std::string_view k) { path_.push_back({k, 0}); }
    void pushIndex(std::size_t i) { path_.push_back({{}, i}); }
    void pop() { path_.pop_back(); }

    [[noreturn]] void fail(Error::Kind kind, std::string message) const {
        Error e;
        e.kind = kind;
        e.message = std::move(message);
        for (const auto &p : path_)
            e.path.push_back(p.key.data() ? std::string(p.key) : "Index " + std::to_string(p.index));
        throw DecodeFailure{std::move(e)};
    }

private:
    struct Step {
        std::string_view key;
        std::size_t index;
    };
    std::vector<Step> path_;
};

inline const char *describeType(simdjson::dom::element_type t) {
    using ET = simdjson::dom::element_type;
    switch (t) {
    case ET::ARRAY: return "an array";
    case ET::OBJECT: return "a dictionary";
    case ET::INT64:
    case ET::UINT64:
    case ET::DOUBLE: return "a number";
    case ET::STRING: return "a string";
    case ET::BOOL: return "bool";
    case ET::NULL_VALUE: return "null";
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
    else if constexpr (IsVector<T>::value || IsSet<T>::value)
        return "Array<Any>";
    else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Uuid> ||
                       std::is_same_v<T, Date> || std::is_enum_v<T>)
        return "String";
    else
        return "Dictionary<String, Any>";
}

template <class T>
[[noreturn]] void mismatch(const Reader &r, simdjson::dom::element e) {
    r.fail(Error::Kind::typeMismatch, std::string("Expected to decode ") + typeName<T>() +
                                          " but found " + describeType(e.type()) + " instead.");
}

template <class T> T read(Reader &r, simdjson::dom::element e);

inline std::string_view readString(Reader &r, simdjson::dom::element e) {
    std::string_view s;
    if (e.get_string().get(s) != simdjson::SUCCESS)
        mismatch<std::string>(r, e);
    return s;
}

template <class T, class Tuple, std::size_t... I>
T readFields(Reader &r, simdjson::dom::object obj, const Tuple &fields, std::index_sequence<I...>) {
    constexpr std::size_t N = sizeof...(I);
    std::array<simdjson::dom::element, N> found{};
    std::array<bool, N> present{};
    const std::array<std::string_view, N> keys{std::get<I>(fields).key...};
    for (auto member : obj) {
        for (std::size_t i = 0; i < N; ++i) {
            if (member.key == keys[i]) {
                found[i] = member.value;
                present[i] = true;
                break;
            }
        }
    }
    T out{};
    (
        [&] {
            const auto &f = std::get<I>(fields);
            using M = std::remove_cvref_t<decltype(out.*(f.member))>;
            if constexpr (IsOptional<M>::value) {
                if (!present[I] || found[I].is_null())
                    return;
                using V = typename M::value_type;
                r.pushKey(f.key);
                V v = read<V>(r, found[I]);
                r.pop();
                if constexpr (requires { Codec<V>::accept(v); }) {
                    if (!Codec<V>::accept(v))
                        return;
                }
                out.*(f.member) = std::move(v);
            } else {
                if (!present[I])
                    r.fail(Error::Kind::keyNotFound,
                           "No value associated with key \"" + std::string(f.key) + "\".");
                r.pushKey(f.key);
                if (found[I].is_null())
                    r.fail(Error::Kind::valueNotFound,
                           std::string("Expected ") + typeName<M>() + " value but found null instead.");
                out.*(f.member) = read<M>(r, found[I]);
                r.pop();
            }
        }(),
        ...);
    return out;
}

template <class V, std::size_t... I>
V readVariant(Reader &r, simdjson::dom::object obj, std::index_sequence<I...>) {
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
        r.fail(Error::Kind::typeMismatch, "Invalid number of keys found, expected one.");
    std::optional<V> out;
    (
        [&] {
            if (which != I)
                return;
            using C = std::variant_alternative_t<I, V>;
            r.pushKey(names[I]);
            out.emplace(std::in_place_index<I>, read<C>(r, payload));
            r.pop();
        }(),
        ...);
    return std::move(*out);
}

template <class T> T read(Reader &r, simdjson::dom::element e) {
    using simdjson::SUCCESS;
    if constexpr (std::is_same_v<T, std::int64_t>) {
        std::int64_t i = 0;
        if (e.get_int64().get(i) == SUCCESS)
            return i;
        if (e.is_uint64()) {
            r.fail(Error::Kind::dataCorrupted, "Parsed JSON number <" +
                                                   std::to_string(e.get_uint64().value_unsafe()) +
                                                   "> does not fit in Int.");
        }
        double d = 0;
        if (e.get_double().get(d) == SUCCESS) {
            // 60.0 is a whole number; 60.5 and 1e300 are not Ints.
            if (std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
                return static_cast<std::int64_t>(d);
            char buf[32];
            auto res = std::to_chars(buf, buf + sizeof buf, d);
            r.fail(Error::Kind::dataCorrupted,
                   "Parsed JSON number <" + std::string(buf, res.ptr) + "> does not fit in Int.");
        }
        mismatch<T>(r, e);
    } else if constexpr (std::is_same_v<T, double>) {
        double d = 0;
        if (e.get_double().get(d) != SUCCESS) // accepts integers too
            mismatch<T>(r, e);
        return d;
    } else if constexpr (std::is_same_v<T, bool>) {
        bool b = false;
        if (e.get_bool().get(b) != SUCCESS)
            mismatch<T>(r, e);
        return b;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return std::string(readString(r, e));
    } else if constexpr (std::is_same_v<T, Uuid>) {
        auto u = Uuid::parse(readString(r, e));
        if (!u)
            r.fail(Error::Kind::dataCorrupted, "Attempted to decode UUID from invalid UUID string.");
        return *u;
    } else if constexpr (std::is_same_v<T, Date>) {
        auto d = parseISO8601(readString(r, e));
        if (!d)
            r.fail(Error::Kind::dataCorrupted, "Expected date string to be ISO8601-formatted.");
        return *d;
    } else if constexpr (std::is_enum_v<T>) {
        auto s = readString(r, e);
        auto v = fromString<T>(s);
        if (!v)
            r.fail(Error::Kind::dataCorrupted, "Cannot initialize " +
                                                   std::string(EnumNames<T>::typeName) +
                                                   " from invalid String value " + std::string(s));
        return *v;
    } else if constexpr (IsVector<T>::value || IsSet<T>::value) {
        simdjson::dom::array arr;
        if (e.get_array().get(arr) != SUCCESS)
            mismatch<T>(r, e);
        T out;
        if constexpr (IsVector<T>::value)
            out.reserve(arr.size());
        std::size_t i = 0;
        for (auto child : arr) {
            r.pushIndex(i++);
            if (child.is_null())
                r.fail(Error::Kind::valueNotFound, std::string("Expected ") +
                                                       typeName<typename T::value_type>() +
                                                       " but found null instead.");
            if constexpr (IsVector<T>::value)
                out.push_back(read<typename T::value_type>(r, child));
            else
                out.insert(read<typename T::value_type>(r, child));
            r.pop();
        }
        return out;
    } else if constexpr (IsVariant<T>::value) {
        simdjson::dom::object obj;
        if (e.get_object().get(obj) != SUCCESS)
            mismatch<T>(r, e);
        return readVariant<T>(r, obj, std::make_index_sequence<std::variant_size_v<T>>{});
    } else {
        static_assert(Described<T>, "no stored form described for this type");
        simdjson::dom::object obj;
        if (e.get_object().get(obj) != SUCCESS)
            mismatch<T>(r, e);
        constexpr auto fields = Codec<T>::fields();
        return readFields<T>(r, obj, fields,
                             std::make_index_sequence<std::tuple_size_v<decltype(fields)>>{});
    }
}

// ---------------------------------------------------------------------------------------
// Entry points, instantiated once per stored type in the codec's .cpp files.

template <class T> Result<std::string> encode(const T &value, std::size_t reserve = 0) {
    Writer w(reserve);
    write(w, value);
    if (w.error())
        return fail(*w.error());
    return w.take();
}

template <class T> Result<T> decode(const JsonBytes &bytes) {
    simdjson::dom::parser parser;
    simdjson::dom::element root;
    if (bytes.size() == 0 ||
        parser.parse(bytes.data(), bytes.size(), false).get(root) != simdjson::SUCCESS) {
        Error e;
        e.kind = Error::Kind::dataCorrupted;
        e.message = "The given data was not valid JSON.";
        return fail(std::move(e));
    }
    try {
        Reader r;
        return read<T>(r, root);
    } catch (DecodeFailure &f) {
        return fail(std::move(f.error));
    }
}

} // namespace orvane::codec

namespace orvane {
template <class T> Result<std::string> encodeJSON(const T &value) { return codec::encode(value); }
template <class T> Result<T> decodeJSON(const JsonBytes &bytes) { return codec::decode<T>(bytes); }
} // namespace orvane

// Explicit instantiation of the public entry points for one stored type; used once per type,
// inside namespace orvane.
#define ORVANE_CODEC_INSTANTIATE(...)                                                            \
    template Result<std::string> encodeJSON<__VA_ARGS__>(const __VA_ARGS__ &);                   \
    template Result<__VA_ARGS__> decodeJSON<__VA_ARGS__>(const JsonBytes &);
