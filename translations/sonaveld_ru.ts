<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>CustomTuningDialog</name>
    <message>
        <source>Custom tuning</source>
        <translation>Свой строй</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Струна %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>Струна %1: %2</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
</context>
<context>
    <name>MeterWindow</name>
    <message>
        <source>Tuning meter</source>
        <translation>Тюнер</translation>
    </message>
    <message>
        <source>Connecting to the sound input…</source>
        <translation>Подключение к звуковому входу…</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Слушаю</translation>
    </message>
    <message>
        <source>Listening to %1</source>
        <translation>Слушаю: %1</translation>
    </message>
    <message>
        <source>No sound input: connect a microphone</source>
        <translation>Нет звукового входа: подключите микрофон</translation>
    </message>
    <message>
        <source>The sound input went away: waiting for one</source>
        <translation>Звуковой вход пропал: ожидание нового</translation>
    </message>
    <message>
        <source>No sound server: waiting for it</source>
        <translation>Нет звукового сервера: ожидание</translation>
    </message>
    <message>
        <source>No note heard</source>
        <translation>Нота не слышна</translation>
    </message>
</context>
<context>
    <name>PulseSoundCapture</name>
    <message>
        <source>Tuning meter</source>
        <translation>Тюнер</translation>
    </message>
</context>
<context>
    <name>PulseSoundService</name>
    <message>
        <source>Reference tone</source>
        <translation>Эталонный тон</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>String 1, high E, 329.63 Hz</source>
        <translation>Струна 1, ми высокая, 329,63 Гц</translation>
    </message>
    <message>
        <source>String 2, B, 246.94 Hz</source>
        <translation>Струна 2, си, 246,94 Гц</translation>
    </message>
    <message>
        <source>String 3, G, 196.00 Hz</source>
        <translation>Струна 3, соль, 196,00 Гц</translation>
    </message>
    <message>
        <source>String 4, D, 146.83 Hz</source>
        <translation>Струна 4, ре, 146,83 Гц</translation>
    </message>
    <message>
        <source>String 5, A, 110.00 Hz</source>
        <translation>Струна 5, ля, 110,00 Гц</translation>
    </message>
    <message>
        <source>String 6, low E, 82.41 Hz</source>
        <translation>Струна 6, ми низкая, 82,41 Гц</translation>
    </message>
    <message>
        <source>Guitar Sonaveld 1.0</source>
        <translation>Guitar Sonaveld 1.0</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Громкость</translation>
    </message>
    <message>
        <source>Left volume</source>
        <translation>Громкость слева</translation>
    </message>
    <message>
        <source>Right volume</source>
        <translation>Громкость справа</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Связать</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Tuning meter</source>
        <translation>Тюнер</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>version 1.0</source>
        <translation>версия 1.0</translation>
    </message>
    <message>
        <source>Address for your remarks:</source>
        <translation>Адрес для ваших замечаний:</translation>
    </message>
    <message>
        <source>Information and new versions:</source>
        <translation>Информация и новые версии:</translation>
    </message>
</context>
<context>
    <name>TunerChoice</name>
    <message>
        <source>Stored recordings</source>
        <translation>Встроенные записи</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Мягкий</translation>
    </message>
    <message>
        <source>Plucked string</source>
        <translation>Щипок струны</translation>
    </message>
    <message>
        <source>Enter a note (E2, F#3) or a frequency in Hz.</source>
        <translation>Введите ноту (E2, F#3) или частоту в Гц.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a note (E2, F#3) nor a frequency in Hz.</source>
        <translation>«%1» — не нота (E2, F#3) и не частота в Гц.</translation>
    </message>
    <message>
        <source>%1 is outside the tones the tuner plays, 60 Hz to 1.5 kHz.</source>
        <translation>%1 — вне звуков тюнера, от 60 Гц до 1,5 кГц.</translation>
    </message>
    <message>
        <source>String %1, %2</source>
        <translation>Струна %1, %2</translation>
    </message>
    <message>
        <source>String %1, %2, %3</source>
        <translation>Струна %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
</context>
<context>
    <name>TunerMenu</name>
    <message>
        <source>Reference pitch</source>
        <translation>Камертон</translation>
    </message>
    <message>
        <source>1 Hz higher</source>
        <translation>На 1 Гц выше</translation>
    </message>
    <message>
        <source>1 Hz lower</source>
        <translation>На 1 Гц ниже</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Строй</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Свой...</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Standard tuning at 440 Hz</source>
        <translation>Стандартный строй, 440 Гц</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
</context>
<context>
    <name>TuningReadout</name>
    <message>
        <source>C%1</source>
        <translation>до %1</translation>
    </message>
    <message>
        <source>C sharp %1</source>
        <translation>до-диез %1</translation>
    </message>
    <message>
        <source>C flat %1</source>
        <translation>до-бемоль %1</translation>
    </message>
    <message>
        <source>D%1</source>
        <translation>ре %1</translation>
    </message>
    <message>
        <source>D sharp %1</source>
        <translation>ре-диез %1</translation>
    </message>
    <message>
        <source>D flat %1</source>
        <translation>ре-бемоль %1</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>ми %1</translation>
    </message>
    <message>
        <source>E sharp %1</source>
        <translation>ми-диез %1</translation>
    </message>
    <message>
        <source>E flat %1</source>
        <translation>ми-бемоль %1</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>фа %1</translation>
    </message>
    <message>
        <source>F sharp %1</source>
        <translation>фа-диез %1</translation>
    </message>
    <message>
        <source>F flat %1</source>
        <translation>фа-бемоль %1</translation>
    </message>
    <message>
        <source>G%1</source>
        <translation>соль %1</translation>
    </message>
    <message>
        <source>G sharp %1</source>
        <translation>соль-диез %1</translation>
    </message>
    <message>
        <source>G flat %1</source>
        <translation>соль-бемоль %1</translation>
    </message>
    <message>
        <source>A%1</source>
        <translation>ля %1</translation>
    </message>
    <message>
        <source>A sharp %1</source>
        <translation>ля-диез %1</translation>
    </message>
    <message>
        <source>A flat %1</source>
        <translation>ля-бемоль %1</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>си %1</translation>
    </message>
    <message>
        <source>B sharp %1</source>
        <translation>си-диез %1</translation>
    </message>
    <message>
        <source>B flat %1</source>
        <translation>си-бемоль %1</translation>
    </message>
    <message>
        <source>%1, in tune</source>
        <translation>%1, настроено</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cents flat</source>
        <translation>
            <numerusform>%1, ниже на %n цент</numerusform>
            <numerusform>%1, ниже на %n цента</numerusform>
            <numerusform>%1, ниже на %n центов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cents sharp</source>
        <translation>
            <numerusform>%1, выше на %n цент</numerusform>
            <numerusform>%1, выше на %n цента</numerusform>
            <numerusform>%1, выше на %n центов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tunings</name>
    <message>
        <source>Standard</source>
        <translation>Стандартный</translation>
    </message>
    <message>
        <source>Drop D</source>
        <translation>Drop D</translation>
    </message>
    <message>
        <source>Double drop D</source>
        <translation>Двойной Drop D</translation>
    </message>
    <message>
        <source>DADGAD</source>
        <translation>DADGAD</translation>
    </message>
    <message>
        <source>Open D</source>
        <translation>Открытый ре (Open D)</translation>
    </message>
    <message>
        <source>Open G</source>
        <translation>Открытый соль (Open G)</translation>
    </message>
    <message>
        <source>Open E</source>
        <translation>Открытый ми (Open E)</translation>
    </message>
    <message>
        <source>Half step down</source>
        <translation>На полтона ниже</translation>
    </message>
    <message>
        <source>Whole step down</source>
        <translation>На тон ниже</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot open a display (DISPLAY is %1): run it on a desktop</source>
        <translation>не удаётся открыть дисплей (DISPLAY: %1): запустите программу в графическом сеансе</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>не задан</translation>
    </message>
</context>
<context>
    <name>sonaveld::StringKeys</name>
    <message>
        <source>Key %1</source>
        <translation>Клавиша %1</translation>
    </message>
</context>
<context>
    <name>sonaveld::TuningDisplay</name>
    <message>
        <source>cents</source>
        <translation>центы</translation>
    </message>
    <message>
        <source>Play a string</source>
        <translation>Сыграйте струну</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>настроено</translation>
    </message>
    <message numerus="yes">
        <source>%n cents</source>
        <translation>
            <numerusform>%n цент</numerusform>
            <numerusform>%n цента</numerusform>
            <numerusform>%n центов</numerusform>
        </translation>
    </message>
</context>
</TS>
