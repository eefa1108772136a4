<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>CustomTuningDialog</name>
    <message>
        <source>Custom tuning</source>
        <translation>Eigene Stimmung</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Saite %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>Saite %1: %2</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>MeterWindow</name>
    <message>
        <source>Tuning meter</source>
        <translation>Stimmanzeige</translation>
    </message>
    <message>
        <source>Connecting to the sound input…</source>
        <translation>Verbindung zum Audioeingang wird hergestellt…</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Hört zu</translation>
    </message>
    <message>
        <source>Listening to %1</source>
        <translation>Hört zu: %1</translation>
    </message>
    <message>
        <source>No sound input: connect a microphone</source>
        <translation>Kein Audioeingang: bitte ein Mikrofon anschließen</translation>
    </message>
    <message>
        <source>The sound input went away: waiting for one</source>
        <translation>Audioeingang verschwunden: warte auf einen neuen</translation>
    </message>
    <message>
        <source>No sound server: waiting for it</source>
        <translation>Kein Soundserver: warte, bis er da ist</translation>
    </message>
    <message>
        <source>No note heard</source>
        <translation>Kein Ton zu hören</translation>
    </message>
</context>
<context>
    <name>PulseSoundCapture</name>
    <message>
        <source>Tuning meter</source>
        <translation>Stimmanzeige</translation>
    </message>
</context>
<context>
    <name>PulseSoundService</name>
    <message>
        <source>Reference tone</source>
        <translation>Referenzton</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>String 1, high E, 329.63 Hz</source>
        <translation>Saite 1, hohes E, 329,63 Hz</translation>
    </message>
    <message>
        <source>String 2, B, 246.94 Hz</source>
        <translation>Saite 2, H, 246,94 Hz</translation>
    </message>
    <message>
        <source>String 3, G, 196.00 Hz</source>
        <translation>Saite 3, G, 196,00 Hz</translation>
    </message>
    <message>
        <source>String 4, D, 146.83 Hz</source>
        <translation>Saite 4, D, 146,83 Hz</translation>
    </message>
    <message>
        <source>String 5, A, 110.00 Hz</source>
        <translation>Saite 5, A, 110,00 Hz</translation>
    </message>
    <message>
        <source>String 6, low E, 82.41 Hz</source>
        <translation>Saite 6, tiefes E, 82,41 Hz</translation>
    </message>
    <message>
        <source>Guitar Sonaveld 1.0</source>
        <translation>Guitar Sonaveld 1.0</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Left volume</source>
        <translation>Lautstärke links</translation>
    </message>
    <message>
        <source>Right volume</source>
        <translation>Lautstärke rechts</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Synchron</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Tuning meter</source>
        <translation>Stimmanzeige</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>version 1.0</source>
        <translation>Version 1.0</translation>
    </message>
    <message>
        <source>Address for your remarks:</source>
        <translation>Adresse für Ihre Hinweise:</translation>
    </message>
    <message>
        <source>Information and new versions:</source>
        <translation>Infos und neue Versionen:</translation>
    </message>
</context>
<context>
    <name>TunerChoice</name>
    <message>
        <source>Stored recordings</source>
        <translation>Mitgelieferte Aufnahmen</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Plucked string</source>
        <translation>Gezupfte Saite</translation>
    </message>
    <message>
        <source>Enter a note (E2, F#3) or a frequency in Hz.</source>
        <translation>Geben Sie einen Ton (E2, F#3) oder eine Frequenz in Hz ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a note (E2, F#3) nor a frequency in Hz.</source>
        <translation>„%1“ ist weder ein Ton (E2, F#3) noch eine Frequenz in Hz.</translation>
    </message>
    <message>
        <source>%1 is outside the tones the tuner plays, 60 Hz to 1.5 kHz.</source>
        <translation>%1 liegt außerhalb der Töne des Stimmgeräts, 60 Hz bis 1,5 kHz.</translation>
    </message>
    <message>
        <source>String %1, %2</source>
        <translation>Saite %1, %2</translation>
    </message>
    <message>
        <source>String %1, %2, %3</source>
        <translation>Saite %1, %2, %3</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>TunerMenu</name>
    <message>
        <source>Reference pitch</source>
        <translation>Kammerton</translation>
    </message>
    <message>
        <source>1 Hz higher</source>
        <translation>1 Hz höher</translation>
    </message>
    <message>
        <source>1 Hz lower</source>
        <translation>1 Hz tiefer</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Stimmung</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Eigene...</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Klang</translation>
    </message>
    <message>
        <source>Standard tuning at 440 Hz</source>
        <translation>Standardstimmung bei 440 Hz</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
</context>
<context>
    <name>TuningReadout</name>
    <message>
        <source>C%1</source>
        <translation>C%1</translation>
    </message>
    <message>
        <source>C sharp %1</source>
        <translation>Cis %1</translation>
    </message>
    <message>
        <source>C flat %1</source>
        <translation>Ces %1</translation>
    </message>
    <message>
        <source>D%1</source>
        <translation>D%1</translation>
    </message>
    <message>
        <source>D sharp %1</source>
        <translation>Dis %1</translation>
    </message>
    <message>
        <source>D flat %1</source>
        <translation>Des %1</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>E%1</translation>
    </message>
    <message>
        <source>E sharp %1</source>
        <translation>Eis %1</translation>
    </message>
    <message>
        <source>E flat %1</source>
        <translation>Es %1</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>F%1</translation>
    </message>
    <message>
        <source>F sharp %1</source>
        <translation>Fis %1</translation>
    </message>
    <message>
        <source>F flat %1</source>
        <translation>Fes %1</translation>
    </message>
    <message>
        <source>G%1</source>
        <translation>G%1</translation>
    </message>
    <message>
        <source>G sharp %1</source>
        <translation>Gis %1</translation>
    </message>
    <message>
        <source>G flat %1</source>
        <translation>Ges %1</translation>
    </message>
    <message>
        <source>A%1</source>
        <translation>A%1</translation>
    </message>
    <message>
        <source>A sharp %1</source>
        <translation>Ais %1</translation>
    </message>
    <message>
        <source>A flat %1</source>
        <translation>As %1</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>H%1</translation>
    </message>
    <message>
        <source>B sharp %1</source>
        <translation>His %1</translation>
    </message>
    <message>
        <source>B flat %1</source>
        <translation>B %1</translation>
    </message>
    <message>
        <source>%1, in tune</source>
        <translation>%1, gestimmt</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cents flat</source>
        <translation>
            <numerusform>%1, %n Cent zu tief</numerusform>
            <numerusform>%1, %n Cent zu tief</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cents sharp</source>
        <translation>
            <numerusform>%1, %n Cent zu hoch</numerusform>
            <numerusform>%1, %n Cent zu hoch</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tunings</name>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Drop D</source>
        <translation>Drop D</translation>
    </message>
    <message>
        <source>Double drop D</source>
        <translation>Double Drop D</translation>
    </message>
    <message>
        <source>DADGAD</source>
        <translation>DADGAD</translation>
    </message>
    <message>
        <source>Open D</source>
        <translation>Open D</translation>
    </message>
    <message>
        <source>Open G</source>
        <translation>Open G</translation>
    </message>
    <message>
        <source>Open E</source>
        <translation>Open E</translation>
    </message>
    <message>
        <source>Half step down</source>
        <translation>Einen Halbton tiefer</translation>
    </message>
    <message>
        <source>Whole step down</source>
        <translation>Einen Ganzton tiefer</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot open a display (DISPLAY is %1): run it on a desktop</source>
        <translation>kann keine Anzeige öffnen (DISPLAY ist %1): bitte auf einer Arbeitsfläche starten</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gesetzt</translation>
    </message>
</context>
<context>
    <name>sonaveld::StringKeys</name>
    <message>
        <source>Key %1</source>
        <translation>Taste %1</translation>
    </message>
</context>
<context>
    <name>sonaveld::TuningDisplay</name>
    <message>
        <source>cents</source>
        <translation>Cent</translation>
    </message>
    <message>
        <source>Play a string</source>
        <translation>Saite anschlagen</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>gestimmt</translation>
    </message>
    <message numerus="yes">
        <source>%n cents</source>
        <translation>
            <numerusform>%n Cent</numerusform>
            <numerusform>%n Cent</numerusform>
        </translation>
    </message>
</context>
</TS>
