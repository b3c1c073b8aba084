/*
 * Moves Settings to and from an IniFile by walking the key tables from settingskeys.h. Each
 * SettingKey gives a section, a key and a SettingField whose kind selects the member pointer used.
 * Reading follows the load order and writing the save order. Skipping the window bounds only takes
 * effect if the key that sets maximized comes before them in the load order.
 */
#include "core/logic/settings.h"

#include "core/logic/inifile.h"
#include "core/logic/settingskeys.h"

#include <charconv>

namespace tavro {

namespace {

// Parses the key's default text as an integer; empty or non-numeric text leaves 0.
int fixedInt(const SettingKey &k)
{
    int value = 0;
    std::from_chars(k.defaultText.data(), k.defaultText.data() + k.defaultText.size(), value);
    return value;
}

// Recent-file keys are numbered from 1: "1" gives slot 0, "20" gives slot 19; a non-numeric key
// gives -1, which both walks treat as out of range.
int recentIndex(const SettingKey &k)
{
    int index = 0;
    std::from_chars(k.key.data(), k.key.data() + k.key.size(), index);
    return index - 1;
}

bool isBounds(const SettingKey &k)
{
    return k.section == "Main" && (k.key == "Top" || k.key == "Left" || k.key == "Width" || k.key == "Height");
}

} // namespace

void ReadSettings(const IniFile &ini, Settings &s)
{
    for (const SettingKey *k : settingsLoadOrder()) {
        const SettingField &f = k->field;
        // A maximised window keeps the bounds it has; they are the ones it returns to.
        if (s.maximized && isBounds(*k))
            continue;
        switch (f.kind) {
        case SettingField::Kind::Flag:
            // defaultIsCurrent makes a missing key keep what s already holds; otherwise the
            // table's fixed default applies.
            s.*f.flag = ini.readBool(k->section, k->key, k->defaultIsCurrent ? s.*f.flag : fixedInt(*k) != 0);
            break;
        case SettingField::Kind::Number:
            s.*f.number = ini.readInt(k->section, k->key, k->defaultIsCurrent ? s.*f.number : fixedInt(*k));
            break;
        case SettingField::Kind::Text:
            s.*f.text = ini.readString(k->section, k->key,
                                       k->defaultIsCurrent ? s.*f.text : std::string(k->defaultText));
            break;
        case SettingField::Kind::Recent: {
            const int i = recentIndex(*k);
            if (i >= 0 && i < int(s.recentFiles.size()))
                s.recentFiles[std::size_t(i)] = ini.readString(k->section, k->key, "");
            break;
        }
        case SettingField::Kind::None:
            break;
        }
    }
    // An empty or all-space extension falls back to "txt".
    if (s.defaultExtension.find_first_not_of(' ') == std::string::npos)
        s.defaultExtension = "txt";
}

void WriteSettings(IniFile &ini, const Settings &s)
{
    for (const SettingKey *k : settingsSaveOrder()) {
        const SettingField &f = k->field;
        switch (f.kind) {
        case SettingField::Kind::Flag:
            ini.writeBool(k->section, k->key, s.*f.flag);
            break;
        case SettingField::Kind::Number: {
            const int v = s.*f.number;
            // An omitted value writes nothing, so any line the file already has for that key stays
            // as it was.
            if ((f.omit == SettingField::Omit::Negative && v < 0) || (f.omit == SettingField::Omit::NotPositive && v <= 0))
                break;
            ini.writeInt(k->section, k->key, v);
            break;
        }
        case SettingField::Kind::Text:
            if (f.omit == SettingField::Omit::Empty && (s.*f.text).empty())
                break;
            ini.writeString(k->section, k->key, s.*f.text);
            break;
        case SettingField::Kind::Recent: {
            const int i = recentIndex(*k);
            // An index outside recentFiles writes an empty value.
            ini.writeString(k->section, k->key,
                            i >= 0 && i < int(s.recentFiles.size()) ? s.recentFiles[std::size_t(i)] : "");
            break;
        }
        case SettingField::Kind::None:
            break;
        }
    }
}

} // namespace tavro
