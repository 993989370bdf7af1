#pragma once
// A small typed JSON reader for theme documents. It reads straight into the caller's record: the
// caller asks for the value type it expects at each place, so unknown and duplicate keys, wrong kinds
// and out-of-range numbers are reported where they stand, with the reading position. Nothing is
// allocated per token beyond the values kept (one scratch buffer is reused for keys and words).

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvane::json {

// A record type: its name in messages, its keys in declared order, which of them are required in the
// object form, and whether its array form may stop early (the missing positions being absent).
struct Record {
    std::string_view name;
    std::span<const std::string_view> keys;
    std::uint64_t required = 0;
    bool short_array_ok = false;
};

struct Error {
    std::string message;
    std::size_t line = 0;
    std::size_t column = 0;
};

class Reader {
public:
    explicit Reader(std::string_view text) noexcept : text_(text) {}

    // Every read returns false once an error is recorded; the first error is kept.
    [[nodiscard]] const Error& error() const noexcept { return error_; }

    // Reads a record in object or array form; `field(index)` reads the value of key `index` and
    // returns false on error.
    template <class F>
    bool read_record(const Record& record, F&& field) {
        using Fn = std::remove_reference_t<F>;
        return read_record_impl(
            record, FieldFn{&field, [](void* f, std::size_t i) { return (*static_cast<Fn*>(f))(i); }});
    }

    // For optional values: consumes a null and sets `is_null`; leaves anything else in place.
    bool read_null(bool& is_null);

    bool read_string(std::string& out, std::string_view expected = "a string");
    bool read_f32(float& out);
    bool read_u64(std::uint64_t& out);
    bool read_bool(bool& out);
    // An enumeration word, as a string or as the one-key object form {"word": null}.
    bool read_word(std::span<const std::string_view> words, std::size_t& out);

    // After the root value only white space may follow.
    bool finish();

private:
    struct FieldFn {
        void* object;
        bool (*call)(void*, std::size_t);
        bool operator()(std::size_t i) const { return call(object, i); }
    };
    enum class NumberKind { U64, I64, F64 };
    struct Number {
        NumberKind kind = NumberKind::U64;
        std::uint64_t u = 0;
        std::int64_t i = 0;
        double f = 0;
    };

    bool read_record_impl(const Record& record, FieldFn field);
    bool read_object_members(const Record& record, FieldFn field, std::uint64_t& seen);
    bool read_array_members(const Record& record, FieldFn field, std::uint64_t& seen);
    // Between the members of an object or array, with `c` the byte ahead: steps over the separating
    // comma (none before the first member) and fails on a missing comma, a trailing one or EOF.
    bool member_separator(int& c, bool& first, char close);
    bool end_object();
    bool end_array();
    // Errors about a record as a whole take their position once its closing bracket is read.
    bool structural(std::string message);
    void settle_after_record(bool array_form);

    int peek() const noexcept { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1; }
    int skip_ws() noexcept;
    bool expect_colon();
    bool read_ident(std::string_view rest);
    bool read_string_body(std::string& out);
    bool read_hex4(std::uint32_t& out);
    bool read_number(bool positive, Number& out);
    bool read_number_value(Number& out, std::string_view expected);
    bool enter();
    void leave() noexcept { ++depth_left_; }
    // Reports "invalid type" for the value ahead, consuming what it needs to name it.
    bool invalid_type(std::string_view expected);

    bool fail(std::string message);       // position: after the last byte read
    bool fail_peek(std::string message);  // position: including the byte looked at
    bool fail_at(std::string message, std::size_t offset);

    std::string_view text_;
    std::size_t pos_ = 0;
    int depth_left_ = 128;
    bool failed_ = false;
    bool pending_structural_ = false;
    std::string pending_message_;
    Error error_;
    std::string scratch_;
};

// Messages shared with the document layer.
std::string list_names(std::span<const std::string_view> names);
std::string render_float(double value);

}  // namespace orvane::json
