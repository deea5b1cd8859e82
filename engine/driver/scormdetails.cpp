#include "scormdetails.h"

#include "tagescape.h"
#include "tagtext.h"
#include "textoperations.h"

namespace scormdetails {
namespace {

constexpr std::string_view storedLineBreak = "ovReturn";

std::string flag(bool on)
{
    return on ? "1" : "0";
}

} // namespace

const std::array<std::string_view, languageCount> languages{
    "Abkhazian (ab)", "Afar (aa)", "Afrikaans (af)", "Albanian (sq)",
    "Amharic (am)", "Arabic (ar)", "Armenian (hy)", "Assamese (as)",
    "Aymara (ay)", "Azerbaijani (az)", "Bashkir (ba)", "Basque (eu)",
    "Bengali-Bangla (bn)", "Bhutani (dz)", "Bihari (bh)", "Bislama (bi)",
    "Breton (br)", "Bulgarian (bg)", "Burmese (my)", "Byelorussian-Belarusian (be)",
    "Cambodian (km)", "Catalan (ca)", "Chinese-Simplified (zh)", "Chinese-Traditional (zh)",
    "Corsican (co)", "Croatian (hr)", "Czech (cs)", "Danish (da)",
    "Dutch (nl)", "English (en)", "Esperanto (eo)", "Estonian (et)",
    "Faeroese (fo)", "Farsi (fa)", "Fiji (fj)", "Finnish (fi)",
    "French (fr)", "Frisian (fy)", "Galician (gl)", "Gaelic-Scottish (gd)",
    "Gaelic-Manx (gv)", "Georgian (ka)", "German (de)", "Greek (el)",
    "Greenlandic (kl)", "Guarani (gn)", "Gujarati (gu)", "Hausa (ha)",
    "Hebrew (he)", "Hindi (hi)", "Hungarian (hu)", "Icelandic (is)",
    "Indonesian (id)", "Interlingua (ia)", "Interlingue (ie)", "Inuktitut (iu)",
    "Inupiak (ik)", "Irish (ga)", "Italian (it)", "Japanese (ja)",
    "Javanese (jv)", "Kannada (kn)", "Kashmiri (ks)", "Kazakh (kk)",
    "Kinyarwanda-Ruanda (rw)", "Kirghiz (ky)", "Kirundi-Rundi (rn)", "Korean (ko)",
    "Kurdish (ku)", "Laothian (lo)", "Latin (la)", "Latvian-Lettish (lv)",
    "Limburgish-Limburger (li)", "Lingala (ln)", "Lithuanian (lt)", "Macedonian (mk)",
    "Malagasy (mg)", "Malay (ms)", "Malayalam (ml)", "Maltese (mt)",
    "Maori (mi)", "Marathi (mr)", "Moldavian (mo)", "Mongolian (mn)",
    "Nauru (na)", "Nepali (ne)", "Norwegian (no)", "Occitan (oc)",
    "Oriya (or)", "Oromo-Afan, Galla (om)", "Pashto-Pushto (ps)", "Polish (pl)",
    "Portuguese (pt)", "Punjabi (pa)", "Quechua (qu)", "Rhaeto-Romance (rm)",
    "Romanian (ro)", "Russian (ru)", "Samoan (sm)", "Sangro (sg)",
    "Sanskrit (sa)", "Serbian (sr)", "Serbo-Croatian (sh)", "Sesotho (st)",
    "Setswana (tn)", "Shona (sn)", "Sindhi (sd)", "Sinhalese (si)",
    "Siswati (ss)", "Slovak (sk)", "Slovenian (sl)", "Somali (so)",
    "Spanish (es)", "Sundanese (su)", "Swahili-Kiswahili (sw)", "Swedish (sv)",
    "Tagalog (tl)", "Tajik (tg)", "Tamil (ta)", "Tatar (tt)",
    "Telugu (te)", "Thai (th)", "Tibetan (bo)", "Tigrinya (ti)",
    "Tonga (to)", "Tsonga (ts)", "Turkish (tr)", "Turkmen (tk)",
    "Twi (tw)", "Uighur (ug)", "Ukrainian (uk)", "Urdu (ur)",
    "Uzbek (uz)", "Vietnamese (vi)", "Welsh (cy)", "Wolof (wo)",
    "Xhosa (xh)", "Yiddish (yi)", "Yoruba (yo)", "Zulu (zu)",
};

Details read(std::string_view jobText)
{
    Details details;
    details.testName = getTag(jobText, "ScTestName");
    if (details.testName.empty())
        details.testName = getTag(jobText, "TestName");
    details.catalog = getTag(jobText, "ScCatalog");
    details.catalogEntry = getTag(jobText, "ScCatalogEntry");
    details.version = getTag(jobText, "ScVersion");
    details.copyRight = getTagInt(jobText, "ScCopyRight", 1) != 0;
    details.cost = getTagInt(jobText, "ScCost", 0) != 0;
    details.zip = getTagInt(jobText, "ScZip", 1) != 0;
    details.language = getTag(jobText, "ScLanguage");
    if (details.language.empty())
        details.language = startLanguage;
    details.status = getTagInt(jobText, "ScStatus", 1);
    details.description = replaceAll(getTag(jobText, "ScDescription"), storedLineBreak, "\n");

    std::string rest = getTag(jobText, "ScKeywords");
    details.keywords.push_back(cutTag(rest, "kw"));
    while (details.keywords.size() < mostKeywords && rest.size() > 3)
        details.keywords.push_back(cutTag(rest, "kw"));
    return details;
}

std::string write(std::string_view jobText, const Details& details)
{
    std::string text(jobText);
    text = setTag(text, "ScTestName", details.testName);
    text = setTag(text, "ScCatalog", details.catalog);
    text = setTag(text, "ScCatalogEntry", details.catalogEntry);
    text = setTag(text, "ScVersion", details.version);
    text = setTag(text, "ScLanguage", details.language);
    text = setTag(text, "ScStatus", std::to_string(details.status));
    text = setTag(text, "ScCost", flag(details.cost));
    text = setTag(text, "ScCopyRight", flag(details.copyRight));
    text = setTag(text, "ScZip", flag(details.zip));
    text = setTag(text, "ScDescription", replaceAll(replaceAll(details.description, "\r\n", "\n"), "\n", storedLineBreak));
    std::string keywords;
    for (const std::string& keyword : details.keywords)
        if (!keyword.empty())
            keywords += "<kw>" + keyword + "</kw>";
    return setTag(text, "ScKeywords", keywords);
}

std::optional<std::string> valueWithTagMarker(const Details& details)
{
    for (const std::string* typed : {&details.testName, &details.catalog, &details.catalogEntry, &details.version,
                                     &details.description})
        if (holdsTagMarker(*typed))
            return *typed;
    for (const std::string& keyword : details.keywords)
        if (holdsTagMarker(keyword))
            return keyword;
    return std::nullopt;
}

} // namespace scormdetails
