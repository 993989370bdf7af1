/*
 * Resolves interface texts for a language tag and tells whether that language is written right to
 * left. A text lookup tries the overrides for the full tag, then those for its bare language, and
 * then the built-in table, which ends at English when the language is not covered. Texts with a
 * placeholder take the same path before the argument is put in. The overloads taking an app fetch
 * the I18nState global and pass it on as a pointer, null when none is set. Direction is worked out
 * separately through ICU, so it also covers languages that have no catalogue.
 */
#include "orvane/components/i18n.hpp"

#include <unicode/locid.h>
#include <unicode/uscript.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "ui/app.hpp"

namespace orvane::i18n {
namespace {

using Catalogue = std::array<std::string_view, UiString::COUNT>;

// Two orders must hold here: catalogues follow SUPPORTED_LOCALES, and the strings inside each
// follow UiString's indices, because lookups are by position alone. A new text must go in at the
// same place in every catalogue. The compiler rejects a surplus string, but a missing one only
// shifts the later texts and leaves an empty view at the end. Placeholders may stand anywhere in a
// text, as word order demands: "Increase {fieldLabel}" is "{fieldLabel} erhöhen" in German.
constexpr std::array<Catalogue, SUPPORTED_LOCALES.size()> CATALOGUES = {{
    // en-US
    {{
        "Select an item",
        "No results found",
        "Close",
        "Loading",
        "Previous",
        "Next",
        "Remove",
        "Breadcrumbs",
        "Search",
        "Increase {fieldLabel}",
        "Decrease {fieldLabel}",
        "year",
        "month",
        "day",
        "hour",
        "minute",
        "second",
        "AM/PM",
        "Calendar",
        "{date} selected",
        "Hue",
        "Saturation",
        "Lightness",
        "Brightness",
        "Red",
        "Green",
        "Blue",
        "Alpha",
        "Clear selection",
        "pagination",
        "Loading…",
        "Show suggestions",
        "Select",
        "Select All",
    }},
    // de-DE
    {{
        "Element wählen",
        "Keine Ergebnisse gefunden",
        "Schließen",
        "Wird geladen",
        "Zurück",
        "Weiter",
        "Entfernen",
        "Breadcrumbs",
        "Suchen",
        "{fieldLabel} erhöhen",
        "{fieldLabel} verringern",
        "Jahr",
        "Monat",
        "Tag",
        "Stunde",
        "Minute",
        "Sekunde",
        "Tageshälfte",
        "Kalender",
        "{date} ausgewählt",
        "Farbton",
        "Sättigung",
        "Leuchtkraft",
        "Helligkeit",
        "Rot",
        "Grün",
        "Blau",
        "Alpha",
        "Auswahl löschen",
        "Seitennummerierung",
        "Wird geladen…",
        "Empfehlungen anzeigen",
        "Auswählen",
        "Alles auswählen",
    }},
    // es-ES
    {{
        "Seleccionar un artículo",
        "No se encontraron resultados",
        "Cerrar",
        "Cargando",
        "Anterior",
        "Siguiente",
        "Quitar",
        "Migas de pan",
        "Buscar",
        "Aumentar {fieldLabel}",
        "Reducir {fieldLabel}",
        "año",
        "mes",
        "día",
        "hora",
        "minuto",
        "segundo",
        "a.\u00A0m./p.\u00A0m.",
        "Calendario",
        "{date} seleccionado",
        "Tono",
        "Saturación",
        "Luminosidad",
        "Brillo",
        "Rojo",
        "Verde",
        "Azul",
        "Alpha",
        "Borrar selección",
        "paginación",
        "Cargando…",
        "Mostrar sugerencias",
        "Seleccionar",
        "Seleccionar todos",
    }},
    // fr-FR
    {{
        "Sélectionner un élément",
        "Aucun résultat trouvé",
        "Fermer",
        "Chargement",
        "Précédent",
        "Suivant",
        "Supprimer",
        "Chemin de navigation",
        "Rechercher",
        "Augmenter {fieldLabel}",
        "Diminuer {fieldLabel}",
        "année",
        "mois",
        "jour",
        "heure",
        "minute",
        "seconde",
        "cadran",
        "Calendrier",
        "{date} sélectionné",
        "Teinte",
        "Saturation",
        "Luminosité",
        "Luminosité",
        "Rouge",
        "Vert",
        "Bleu",
        "Alpha",
        "Effacer la sélection",
        "pagination",
        "Chargement…",
        "Afficher les suggestions",
        "Sélectionner",
        "Sélectionner tout",
    }},
    // it-IT
    {{
        "Seleziona un elemento",
        "Nessun risultato trovato",
        "Chiudi",
        "Caricamento",
        "Precedente",
        "Successivo",
        "Rimuovi",
        "Breadcrumb",
        "Cerca",
        "Aumenta {fieldLabel}",
        "Riduci {fieldLabel}",
        "anno",
        "mese",
        "giorno",
        "ora",
        "minuto",
        "secondo",
        "AM/PM",
        "Calendario",
        "{date} selezionata",
        "Tonalità",
        "Saturazione",
        "Luminosità",
        "Luminosità",
        "Rosso",
        "Verde",
        "Blu",
        "Alfa",
        "Cancella selezione",
        "paginazione",
        "Caricamento…",
        "Mostra suggerimenti",
        "Seleziona",
        "Seleziona tutto",
    }},
    // nl-NL
    {{
        "Selecteer een item",
        "Geen resultaten gevonden",
        "Sluiten",
        "Laden",
        "Vorige",
        "Volgende",
        "Verwijderen",
        "Broodkruimels",
        "Zoeken",
        "{fieldLabel} verhogen",
        "{fieldLabel} verlagen",
        "jaar",
        "maand",
        "dag",
        "uur",
        "minuut",
        "seconde",
        "a.m./p.m.",
        "Kalender",
        "{date} geselecteerd",
        "Kleurtoon",
        "Verzadiging",
        "Lichtsterkte",
        "Helderheid",
        "Rood",
        "Groen",
        "Blauw",
        "Alfa",
        "Selectie wissen",
        "paginering",
        "Laden…",
        "Suggesties weergeven",
        "Selecteren",
        "Alles selecteren",
    }},
    // pl-PL
    {{
        "Wybierz element",
        "Nie znaleziono wyników",
        "Zamknij",
        "Ładowanie",
        "Wstecz",
        "Dalej",
        "Usuń",
        "Struktura nawigacyjna",
        "Szukaj",
        "Zwiększ {fieldLabel}",
        "Zmniejsz {fieldLabel}",
        "rok",
        "miesiąc",
        "dzień",
        "godzina",
        "minuta",
        "sekunda",
        "rano / po południu / wieczorem",
        "Kalendarz",
        "Wybrano {date}",
        "Odcień",
        "Nasycenie",
        "Jaskrawość",
        "Jasność",
        "Czerwony",
        "Zielony",
        "Niebieski",
        "Alfa",
        "Wyczyść zaznaczenie",
        "paginacja",
        "Ładowanie…",
        "Wyświetlaj sugestie",
        "Zaznacz",
        "Zaznacz wszystko",
    }},
    // pt-BR
    {{
        "Selecione um item",
        "Nenhum resultado encontrado",
        "Fechar",
        "Carregando",
        "Anterior",
        "Próximo",
        "Remover",
        "Caminho detalhado",
        "Pesquisar",
        "Aumentar {fieldLabel}",
        "Diminuir {fieldLabel}",
        "ano",
        "mês",
        "dia",
        "hora",
        "minuto",
        "segundo",
        "AM/PM",
        "Calendário",
        "{date} selecionado",
        "Matiz",
        "Saturação",
        "Luminosidade",
        "Brilho",
        "Vermelho",
        "Verde",
        "Azul",
        "Alfa",
        "Limpar seleção",
        "paginação",
        "Carregando…",
        "Mostrar sugestões",
        "Selecionar",
        "Selecionar tudo",
    }},
    // sv-SE
    {{
        "Välj en artikel",
        "Inga resultat hittades",
        "Stäng",
        "Läser in",
        "Föregående",
        "Nästa",
        "Ta bort",
        "Sökvägar",
        "Sök",
        "Öka {fieldLabel}",
        "Minska {fieldLabel}",
        "år",
        "månad",
        "dag",
        "timme",
        "minut",
        "sekund",
        "fm/em",
        "Kalender",
        "{date} har valts",
        "Nyans",
        "Mättnad",
        "Ljushet",
        "Ljusstyrka",
        "Rött",
        "Grönt",
        "Blått",
        "Alfa",
        "Rensa urval",
        "sidnumrering",
        "Läser in…",
        "Visa förslag",
        "Markera",
        "Markera allt",
    }},
    // ja-JP
    {{
        "項目を選択",
        "結果が見つかりません",
        "閉じる",
        "読み込み中",
        "前へ",
        "次へ",
        "削除",
        "パンくずリスト",
        "検索",
        "{fieldLabel}を拡大",
        "{fieldLabel}を縮小",
        "年",
        "月",
        "日",
        "時",
        "分",
        "秒",
        "午前/午後",
        "カレンダー",
        "{date} を選択",
        "色相",
        "彩度",
        "明度",
        "明るさ",
        "赤",
        "緑",
        "青",
        "アルファ",
        "選択をクリア",
        "ページネーション",
        "読み込み中…",
        "候補を表示",
        "選択",
        "すべて選択",
    }},
    // zh-CN
    {{
        "选择一个项目",
        "未找到结果",
        "关闭",
        "加载中",
        "上一页",
        "下一页",
        "删除",
        "导航栏",
        "搜索",
        "提高 {fieldLabel}",
        "降低 {fieldLabel}",
        "年",
        "月",
        "日",
        "小时",
        "分钟",
        "秒",
        "上午/下午",
        "日历",
        "已选择 {date}",
        "色相",
        "饱和度",
        "明亮度",
        "亮度",
        "红色",
        "绿色",
        "蓝色",
        "Alpha",
        "清除选择",
        "分页",
        "加载中…",
        "显示建议",
        "选择",
        "全选",
    }},
    // ko-KR
    {{
        "항목 선택",
        "결과를 찾을 수 없습니다",
        "닫기",
        "로드 중",
        "이전",
        "다음",
        "제거",
        "탐색 표시",
        "검색",
        "{fieldLabel} 증가",
        "{fieldLabel} 감소",
        "년",
        "월",
        "일",
        "시",
        "분",
        "초",
        "오전/오후",
        "달력",
        "{date} 선택됨",
        "색조",
        "채도",
        "밝기",
        "명도",
        "빨강",
        "초록",
        "파랑",
        "알파",
        "선택 지우기",
        "페이지 매김",
        "로드 중…",
        "제안 사항 표시",
        "선택",
        "모두 선택",
    }},
    // ru-RU
    {{
        "Выберите элемент",
        "Ничего не найдено",
        "Закрыть",
        "Загрузка",
        "Назад",
        "Далее",
        "Удалить",
        "Навигация",
        "Поиск",
        "Увеличение {fieldLabel}",
        "Уменьшение {fieldLabel}",
        "год",
        "месяц",
        "день",
        "час",
        "минута",
        "секунда",
        "AM/PM",
        "Календарь",
        "Выбрано {date}",
        "Оттенок",
        "Насыщенность",
        "Освещенность",
        "Яркость",
        "Красный",
        "Зеленый",
        "Синий",
        "Альфа",
        "Очистить выбор",
        "нумерация страниц",
        "Загрузка…",
        "Показать предложения",
        "Выбрать",
        "Выбрать все",
    }},
}};

// Independent of the C locale, unlike std::tolower, and leaves bytes outside A to Z as they are,
// which is enough for language tags.
char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The size test must come first: std::equal is given no end for `b` and would read past a shorter
// one.
bool equal_ignoring_ascii_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

// Finds a catalogue for any tag, in two passes. "pt_br" becomes "pt-br" and matches pt-BR in the
// first; "de-AT" fails there, is cut to "de" and matches the first locale starting with those
// letters, de-DE. Longer tags such as "zh-Hant-TW" skip the first pass and land on zh-CN by
// language. An empty tag, a three-letter language or an unlisted one matches nothing and gets
// index 0, the English catalogue, so the result is always a valid index.
std::size_t catalogue_index(std::string_view tag) noexcept {
    std::string copy(tag);
    std::replace(copy.begin(), copy.end(), '_', '-');
    if (copy.size() == 5) {
        for (std::size_t i = 0; i < SUPPORTED_LOCALES.size(); ++i) {
            if (equal_ignoring_ascii_case(copy, SUPPORTED_LOCALES[i])) return i;
        }
    }
    const std::string_view language = std::string_view(copy).substr(0, copy.find('-'));
    for (std::size_t i = 0; i < SUPPORTED_LOCALES.size(); ++i) {
        if (equal_ignoring_ascii_case(language, SUPPORTED_LOCALES[i].substr(0, 2))) return i;
    }
    return 0;
}

// Script codes in the title case that ICU returns; `contains` compares exactly, so an entry in
// another case would not match.
constexpr std::array<std::string_view, 10> RTL_SCRIPTS = {"Adlm", "Arab", "Hebr", "Mand", "Mend",
                                                          "Nkoo", "Rohg", "Samr", "Syrc", "Thaa"};
// Consulted only when ICU can name no script for the tag. A language listed here but written in
// Latin script, as in "ku-Latn", is therefore still left to right.
constexpr std::array<std::string_view, 19> RTL_LANGUAGES = {"ae", "ar", "arc", "bcc", "bqi", "ckb", "dv",
                                                            "fa", "glk", "he", "ku", "mzn", "nqo", "pnb",
                                                            "ps", "sd", "ug", "ur", "yi"};

bool contains(std::span<const std::string_view> list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Maps a tag to the supported locale whose catalogue serves it: "fr_CA" gives "fr-FR", and an
// unlisted language gives the first entry. The view points into the table and not into the
// argument.
std::string_view canonical_locale(std::string_view tag) noexcept { return SUPPORTED_LOCALES[catalogue_index(tag)]; }

// Returns the raw text with its placeholder still in place. The view refers to a string literal,
// so it stays valid for the whole run; `ui_string` relies on this when it wraps the text without
// copying.
std::string_view builtin_string(std::string_view tag, UiString key) noexcept {
    return CATALOGUES[catalogue_index(tag)][key.index()];
}

// Decides by script first and by language only as a fallback, since one language can be written in
// several scripts. Empty and malformed tags count as left to right.
bool is_rtl(std::string_view tag) {
    std::string copy(tag);
    // ICU's forLanguageTag expects BCP 47 tags, whose separator is the hyphen; "ar_EG" has to
    // become "ar-EG" first.
    std::replace(copy.begin(), copy.end(), '_', '-');
    if (copy.empty()) return false;
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(copy, status);
    // An undetermined language ("und-Arab", "und-IR") is still decided by its likely subtags.
    if (U_FAILURE(status) || locale.isBogus()) return false;
    // Fills in the script a tag leaves out: "ar" gains Arab and "en" gains Latn. The region can
    // matter too, as "pa-PK" gains Arab while plain "pa" gains Guru. A script given in the tag is
    // kept, so "ar-Latn" is left to right.
    locale.addLikelySubtags(status);
    if (U_FAILURE(status)) return false;
    const std::string_view script = locale.getScript();
    // "Zzzz" is the ISO 15924 code for an unknown script, so it says nothing about direction and
    // the language list decides instead.
    if (!script.empty() && script != "Zzzz") return contains(RTL_SCRIPTS, script);
    return contains(RTL_LANGUAGES, locale.getLanguage());
}

// Replaces the first brace pair, whatever name it holds. For "Increase {fieldLabel}" the braces
// are at 9 and 20, so "Width" gives "Increase Width". Further pairs stay as they are, and braces
// inside the argument are not expanded.
std::string fill_placeholder(std::string_view text, std::string_view argument) {
    const std::size_t open = text.find('{');
    // The search starts at the opening brace, so a stray "}" before it is ignored. With either
    // brace missing, the text is returned unchanged and the argument is dropped.
    const std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size() + argument.size());
    out.append(text.substr(0, open)).append(argument).append(text.substr(close + 1));
    return out;
}

// Without a state the English text is used at once; a state without a locale counts as "en-US",
// whose overrides still apply. An override for the bare language wins even over a built-in text
// for the exact locale.
ui::SharedString ui_string(UiString key, const I18nState* state) {
    if (!state) return ui::SharedString::from_static(CATALOGUES[0][key.index()]);
    const ui::SharedString tag = state->locale.value_or(ui::SharedString("en-US"));
    if (!state->overrides.empty()) {
        // The tag is looked up as it was set, without going through `canonical_locale`: with the
        // locale "fr-CA", an override stored under "fr-FR" is not tried, though the built-in
        // French texts are.
        if (auto it = state->overrides.find({tag, key}); it != state->overrides.end()) return it->second;
        const std::string_view view = tag.view();
        // Cuts at whichever separator comes first, "-" or "_": "pt-BR" and "pt_BR" both give "pt".
        // With neither, both finds return npos, substr keeps the whole tag, and the same key is
        // simply looked up again.
        const std::string_view language = view.substr(0, std::min(view.find('-'), view.find('_')));
        if (auto it = state->overrides.find({ui::SharedString(language), key}); it != state->overrides.end()) {
            return it->second;
        }
    }
    return ui::SharedString::from_static(builtin_string(tag.view(), key));
}

// An override is filled like a built-in text, so it needs its own brace pair for the argument to
// appear. The temporary string behind the view lives until the full expression ends, by which time
// the filled copy exists.
ui::SharedString ui_string_with(UiString key, std::string_view argument, const I18nState* state) {
    return ui::SharedString(fill_placeholder(ui_string(key, state).view(), argument));
}

// Returns the locale as it was set, which may be one without a catalogue; `canonical_locale` gives
// the one whose texts are shown. The default must agree with the one in `ui_string`.
ui::SharedString locale(const I18nState* state) {
    return state && state->locale ? *state->locale : ui::SharedString("en-US");
}

namespace {
// Checks before reading, so an app that has set no I18nState gets the English defaults through the
// null pointer. The callers below use the pointer at once and do not keep it.
const I18nState* app_state(const ui::App& app) { return app.has_global<I18nState>() ? &app.global<I18nState>() : nullptr; }
}  // namespace

// The state is fetched again at each call, so a text asked for after a locale change follows the
// new locale; strings handed out earlier are not updated.
ui::SharedString ui_string(UiString key, const ui::App& app) { return ui_string(key, app_state(app)); }

ui::SharedString ui_string_with(UiString key, std::string_view argument, const ui::App& app) {
    return ui_string_with(key, argument, app_state(app));
}

ui::SharedString locale(const ui::App& app) { return locale(app_state(app)); }

}  // namespace orvane::i18n
