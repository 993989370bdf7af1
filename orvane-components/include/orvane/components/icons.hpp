#pragma once
// The library's own icons, compiled into the program as SVG text: 36 glyphs drawn for the component
// chrome and a curated set of 245 icons from the pinned open-source icon set. `OrvaneAssets` serves them
// to the framework under paths beginning "orvane/icons/".

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/enum.hpp"
#include "ui/assets.hpp"
#include "ui/color.hpp"
#include "ui/element.hpp"
#include "ui/shared_string.hpp"

namespace orvane {

namespace icons {
// Asset paths of the built-in glyphs.
inline constexpr char ALERT_TRIANGLE[] = "orvane/icons/alert_triangle.svg";
inline constexpr char ARROW_LEFT[] = "orvane/icons/arrow_left.svg";
inline constexpr char ARROW_RIGHT[] = "orvane/icons/arrow_right.svg";
inline constexpr char CALENDAR[] = "orvane/icons/calendar.svg";
inline constexpr char CHECK[] = "orvane/icons/check.svg";
inline constexpr char CHECK_CIRCLE[] = "orvane/icons/check_circle.svg";
inline constexpr char CHEVRON_DOWN[] = "orvane/icons/chevron_down.svg";
inline constexpr char CHEVRON_LEFT[] = "orvane/icons/chevron_left.svg";
inline constexpr char CHEVRON_RIGHT[] = "orvane/icons/chevron_right.svg";
inline constexpr char CHEVRON_UP[] = "orvane/icons/chevron_up.svg";
inline constexpr char CIRCLE_EXCLAMATION[] = "orvane/icons/circle_exclamation.svg";
inline constexpr char CLOSE[] = "orvane/icons/close.svg";
inline constexpr char CLOSE_CIRCLE[] = "orvane/icons/close_circle.svg";
inline constexpr char COPY[] = "orvane/icons/copy.svg";
inline constexpr char DOTS_VERTICAL[] = "orvane/icons/dots_vertical.svg";
inline constexpr char ELLIPSIS[] = "orvane/icons/ellipsis.svg";
inline constexpr char EXTERNAL_LINK[] = "orvane/icons/external_link.svg";
inline constexpr char EYE[] = "orvane/icons/eye.svg";
inline constexpr char EYE_OFF[] = "orvane/icons/eye_off.svg";
inline constexpr char GEAR[] = "orvane/icons/gear.svg";
inline constexpr char GLOBE[] = "orvane/icons/globe.svg";
inline constexpr char HEART[] = "orvane/icons/heart.svg";
inline constexpr char HEART_FILL[] = "orvane/icons/heart_fill.svg";
inline constexpr char INFO_CIRCLE[] = "orvane/icons/info_circle.svg";
inline constexpr char KEY[] = "orvane/icons/key.svg";
inline constexpr char LOADER_2[] = "orvane/icons/loader_2.svg";
inline constexpr char MAIL[] = "orvane/icons/mail.svg";
inline constexpr char MINUS[] = "orvane/icons/minus.svg";
inline constexpr char MOON[] = "orvane/icons/moon.svg";
inline constexpr char PLUS[] = "orvane/icons/plus.svg";
inline constexpr char SEARCH[] = "orvane/icons/search.svg";
inline constexpr char SPINNER[] = "orvane/icons/spinner.svg";
inline constexpr char SUN[] = "orvane/icons/sun.svg";
inline constexpr char TOOLTIP_ARROW[] = "orvane/icons/tooltip_arrow.svg";
inline constexpr char TRASH[] = "orvane/icons/trash.svg";
inline constexpr char WARNING_TRIANGLE[] = "orvane/icons/warning_triangle.svg";
}  // namespace icons

// One member per icon of the set, in the byte order of their names.
class IconName {
public:
    enum Value : std::uint16_t {
        Activity, AlarmClock, Archive, ArrowDown, ArrowDownLeft, ArrowDownRight, ArrowDownToLine,
        ArrowLeft, ArrowLeftRight, ArrowRight, ArrowUp, ArrowUpDown, ArrowUpLeft, ArrowUpRight,
        ArrowUpToLine, AtSign, Ban, Battery, Bell, BellOff, Bold, Book, BookOpen, Bookmark, Bot,
        Box, Briefcase, Bug, Building, Calendar, CalendarDays, Camera, ChartBar, ChartColumn,
        ChartLine, ChartPie, Check, CheckCheck, ChevronDown, ChevronLeft, ChevronRight, ChevronUp,
        ChevronsDown, ChevronsLeft, ChevronsRight, ChevronsUp, ChevronsUpDown, Circle, CircleAlert,
        CircleCheck, CircleDot, CircleHelp, CircleMinus, CirclePlus, CircleUser, CircleX, Clipboard,
        ClipboardCheck, ClipboardCopy, Clock, Cloud, CloudDownload, CloudUpload, Code, CodeXml,
        Columns2, Command, Compass, Contrast, Copy, CornerDownLeft, Cpu, CreditCard, Crop, Database,
        DollarSign, Download, Droplet, Ellipsis, EllipsisVertical, Expand, ExternalLink, Eye,
        EyeOff, File, FileCode, FilePlus, FileText, Files, Film, Flag, Folder, FolderOpen,
        FolderPlus, Funnel, Gift, GitBranch, GitCommitHorizontal, GitMerge, GitPullRequest, Globe,
        GraduationCap, Grid2x2, GripHorizontal, GripVertical, HardDrive, Hash, Headphones, Heart,
        History, House, Image, Inbox, Info, Italic, Key, Keyboard, Languages, Laptop, Layers,
        LayoutDashboard, LayoutGrid, LayoutList, Lightbulb, Link, Link2, List, ListChecks,
        ListFilter, ListOrdered, Loader, LoaderCircle, Lock, LockOpen, LogIn, LogOut, Mail, Map,
        MapPin, Maximize, Maximize2, Menu, MessageCircle, MessageSquare, Mic, MicOff, Minimize,
        Minimize2, Minus, Monitor, Moon, MousePointer, Move, OctagonAlert, Package, Palette,
        PanelLeft, PanelRight, Paperclip, Pause, Pencil, Phone, Pin, Pipette, Play, Plus, Power,
        Printer, Puzzle, Quote, Redo2, RefreshCw, Repeat, Rocket, RotateCcw, RotateCw, Rows2, Rss,
        Save, Scissors, Search, Send, Server, Settings, Settings2, Share, Share2, Shield,
        ShieldCheck, ShoppingBag, ShoppingCart, Shrink, Shuffle, SkipBack, SkipForward,
        SlidersHorizontal, Smartphone, Smile, Sparkles, Square, SquareCheck, SquarePen, Star,
        Strikethrough, Sun, SunMoon, Table, Tablet, Tag, Tags, Terminal, TextAlignCenter,
        TextAlignEnd, TextAlignStart, ThumbsDown, ThumbsUp, Timer, Trash, Trash2, TrendingDown,
        TrendingUp, TriangleAlert, Truck, Type, Underline, Undo2, Unlink, Upload, User, UserCheck,
        UserMinus, UserPlus, Users, Video, Volume2, VolumeX, Wallet, WandSparkles, Wifi, WifiOff,
        Wrench, X, Zap, ZoomIn, ZoomOut,
    };
    static constexpr std::size_t COUNT = 245;
    static const std::array<IconName, COUNT> ALL;

    constexpr IconName() noexcept : value_(Activity) {}
    constexpr IconName(Value v) noexcept : value_(v) {}  // NOLINT(google-explicit-constructor)
    constexpr operator Value() const noexcept { return value_; }
    [[nodiscard]] constexpr std::size_t index() const noexcept { return value_; }

    // The icon's name in the set ("arrow-down-to-line").
    [[nodiscard]] std::string_view name() const noexcept;
    // "orvane/icons/lucide/<name>.svg".
    [[nodiscard]] std::string_view path() const noexcept;
    // The SVG document (24 by 24, stroked in currentColor, stroke-width="2" exactly once).
    [[nodiscard]] std::string_view svg() const noexcept;
    // Every builder that takes an icon path takes a name too.
    operator ui::SharedString() const noexcept;  // NOLINT(google-explicit-constructor)

    // Exact, case-sensitive lookup by name (no path, no extension).
    static std::optional<IconName> from_name(std::string_view name) noexcept;
    // The path, with a "?stroke-width=" query when `width` (rounded to thousandths) differs from 2.
    static ui::SharedString path_with_stroke_width(IconName icon, float width);

private:
    Value value_;
};

namespace detail {
template <std::size_t... I>
constexpr std::array<IconName, sizeof...(I)> all_icons(std::index_sequence<I...>) {
    return {IconName(static_cast<IconName::Value>(I))...};
}
}  // namespace detail
inline constexpr std::array<IconName, IconName::COUNT> IconName::ALL =
    detail::all_icons(std::make_index_sequence<IconName::COUNT>());

// The library's asset source: the built-in glyphs, the icon set, and re-stroked icon documents.
class OrvaneAssets final : public ui::AssetSource {
public:
    std::optional<ui::AssetBytes> load(std::string_view path) const override;
    std::vector<std::string> list(std::string_view prefix) const override;

    // Every path served: the built-in glyphs in table order, then the icon set in member order.
    static std::span<const std::string_view> paths();
};

// Icon sizes in steps, for `Icon::size`: 12, 14, 16, 20 and 24 px.
ORVANE_ENUM_EXT(IconSize, (Xs, Sm, Md, Lg, Xl), [[nodiscard]] float pixels() const noexcept;);

// One icon drawn as a tinted SVG, `size` by `size` pixels. Icons of the set can be re-stroked: a given
// stroke width (or an absolute one, which keeps its pixel width at any size) draws a document with
// that width instead of the set's 2.
class [[nodiscard]] Icon {
public:
    explicit Icon(IconName icon) : path_(icon) {}
    explicit Icon(ui::SharedString path) : path_(std::move(path)) {}

    Icon&& size(IconSize step) && {
        size_ = step.pixels();
        return std::move(*this);
    }
    Icon&& size(IconSize::Value step) && { return std::move(*this).size(IconSize(step)); }
    Icon& size(float pixels) & {
        size_ = pixels;
        return *this;
    }
    Icon&& size(float pixels) && { return std::move(size(pixels)); }
    // Without a colour the active theme's foreground is used.
    Icon&& color(ui::Hsla color) && {
        color_ = color;
        return std::move(*this);
    }
    Icon&& stroke_width(float width) && {
        stroke_width_ = width;
        return std::move(*this);
    }
    Icon&& absolute_stroke_width(bool on = true) && {
        absolute_stroke_width_ = on;
        return std::move(*this);
    }

    [[nodiscard]] const ui::SharedString& path() const noexcept { return path_; }
    [[nodiscard]] float size() const noexcept { return size_; }
    // The asset path drawn: the path itself, or the re-stroked document's path for an icon of the set
    // with a stroke width given or made absolute.
    [[nodiscard]] ui::SharedString drawn_path() const;

    ui::AnyElement render(ui::Window& window, ui::App& app) &&;

private:
    ui::SharedString path_;
    float size_ = 16;
    std::optional<ui::Hsla> color_;
    std::optional<float> stroke_width_;
    bool absolute_stroke_width_ = false;
};

}  // namespace orvane
