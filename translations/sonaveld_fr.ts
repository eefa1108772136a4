<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>CustomTuningDialog</name>
    <message>
        <source>Custom tuning</source>
        <translation>Accordage personnalisé</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Corde %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>Corde %1 : %2</translation>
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
        <translation>Accordeur</translation>
    </message>
    <message>
        <source>Connecting to the sound input…</source>
        <translation>Connexion à l’entrée audio…</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>À l’écoute</translation>
    </message>
    <message>
        <source>Listening to %1</source>
        <translation>À l’écoute de %1</translation>
    </message>
    <message>
        <source>No sound input: connect a microphone</source>
        <translation>Aucune entrée audio : branchez un micro</translation>
    </message>
    <message>
        <source>The sound input went away: waiting for one</source>
        <translation>L’entrée audio a disparu : en attente d’une autre</translation>
    </message>
    <message>
        <source>No sound server: waiting for it</source>
        <translation>Aucun serveur audio : en attente</translation>
    </message>
    <message>
        <source>No note heard</source>
        <translation>Aucune note entendue</translation>
    </message>
</context>
<context>
    <name>PulseSoundCapture</name>
    <message>
        <source>Tuning meter</source>
        <translation>Accordeur</translation>
    </message>
</context>
<context>
    <name>PulseSoundService</name>
    <message>
        <source>Reference tone</source>
        <translation>Note de référence</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>String 1, high E, 329.63 Hz</source>
        <translation>Corde 1, mi aigu, 329,63 Hz</translation>
    </message>
    <message>
        <source>String 2, B, 246.94 Hz</source>
        <translation>Corde 2, si, 246,94 Hz</translation>
    </message>
    <message>
        <source>String 3, G, 196.00 Hz</source>
        <translation>Corde 3, sol, 196,00 Hz</translation>
    </message>
    <message>
        <source>String 4, D, 146.83 Hz</source>
        <translation>Corde 4, ré, 146,83 Hz</translation>
    </message>
    <message>
        <source>String 5, A, 110.00 Hz</source>
        <translation>Corde 5, la, 110,00 Hz</translation>
    </message>
    <message>
        <source>String 6, low E, 82.41 Hz</source>
        <translation>Corde 6, mi grave, 82,41 Hz</translation>
    </message>
    <message>
        <source>Guitar Sonaveld 1.0</source>
        <translation>Guitar Sonaveld 1.0</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Left volume</source>
        <translation>Volume gauche</translation>
    </message>
    <message>
        <source>Right volume</source>
        <translation>Volume droit</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Lier</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silence</translation>
    </message>
    <message>
        <source>Tuning meter</source>
        <translation>Accordeur</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>version 1.0</source>
        <translation>version 1.0</translation>
    </message>
    <message>
        <source>Address for your remarks:</source>
        <translation>Adresse pour vos remarques :</translation>
    </message>
    <message>
        <source>Information and new versions:</source>
        <translation>Infos et nouvelles versions :</translation>
    </message>
</context>
<context>
    <name>TunerChoice</name>
    <message>
        <source>Stored recordings</source>
        <translation>Enregistrements fournis</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Plucked string</source>
        <translation>Corde pincée</translation>
    </message>
    <message>
        <source>Enter a note (E2, F#3) or a frequency in Hz.</source>
        <translation>Saisissez une note (E2, F#3) ou une fréquence en Hz.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a note (E2, F#3) nor a frequency in Hz.</source>
        <translation>« %1 » n’est ni une note (E2, F#3) ni une fréquence en Hz.</translation>
    </message>
    <message>
        <source>%1 is outside the tones the tuner plays, 60 Hz to 1.5 kHz.</source>
        <translation>%1 est hors des sons de l’accordeur, de 60 Hz à 1,5 kHz.</translation>
    </message>
    <message>
        <source>String %1, %2</source>
        <translation>Corde %1, %2</translation>
    </message>
    <message>
        <source>String %1, %2, %3</source>
        <translation>Corde %1, %2, %3</translation>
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
        <translation>Diapason</translation>
    </message>
    <message>
        <source>1 Hz higher</source>
        <translation>1 Hz plus haut</translation>
    </message>
    <message>
        <source>1 Hz lower</source>
        <translation>1 Hz plus bas</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Accordage</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personnalisé...</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Standard tuning at 440 Hz</source>
        <translation>Accordage standard à 440 Hz</translation>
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
        <translation>do %1</translation>
    </message>
    <message>
        <source>C sharp %1</source>
        <translation>do dièse %1</translation>
    </message>
    <message>
        <source>C flat %1</source>
        <translation>do bémol %1</translation>
    </message>
    <message>
        <source>D%1</source>
        <translation>ré %1</translation>
    </message>
    <message>
        <source>D sharp %1</source>
        <translation>ré dièse %1</translation>
    </message>
    <message>
        <source>D flat %1</source>
        <translation>ré bémol %1</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>mi %1</translation>
    </message>
    <message>
        <source>E sharp %1</source>
        <translation>mi dièse %1</translation>
    </message>
    <message>
        <source>E flat %1</source>
        <translation>mi bémol %1</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>fa %1</translation>
    </message>
    <message>
        <source>F sharp %1</source>
        <translation>fa dièse %1</translation>
    </message>
    <message>
        <source>F flat %1</source>
        <translation>fa bémol %1</translation>
    </message>
    <message>
        <source>G%1</source>
        <translation>sol %1</translation>
    </message>
    <message>
        <source>G sharp %1</source>
        <translation>sol dièse %1</translation>
    </message>
    <message>
        <source>G flat %1</source>
        <translation>sol bémol %1</translation>
    </message>
    <message>
        <source>A%1</source>
        <translation>la %1</translation>
    </message>
    <message>
        <source>A sharp %1</source>
        <translation>la dièse %1</translation>
    </message>
    <message>
        <source>A flat %1</source>
        <translation>la bémol %1</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>si %1</translation>
    </message>
    <message>
        <source>B sharp %1</source>
        <translation>si dièse %1</translation>
    </message>
    <message>
        <source>B flat %1</source>
        <translation>si bémol %1</translation>
    </message>
    <message>
        <source>%1, in tune</source>
        <translation>%1, juste</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cents flat</source>
        <translation>
            <numerusform>%1, %n cent trop bas</numerusform>
            <numerusform>%1, %n cents trop bas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cents sharp</source>
        <translation>
            <numerusform>%1, %n cent trop haut</numerusform>
            <numerusform>%1, %n cents trop haut</numerusform>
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
        <translation>Double drop D</translation>
    </message>
    <message>
        <source>DADGAD</source>
        <translation>DADGAD</translation>
    </message>
    <message>
        <source>Open D</source>
        <translation>Open D (ré ouvert)</translation>
    </message>
    <message>
        <source>Open G</source>
        <translation>Open G (sol ouvert)</translation>
    </message>
    <message>
        <source>Open E</source>
        <translation>Open E (mi ouvert)</translation>
    </message>
    <message>
        <source>Half step down</source>
        <translation>Un demi-ton plus bas</translation>
    </message>
    <message>
        <source>Whole step down</source>
        <translation>Un ton plus bas</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot open a display (DISPLAY is %1): run it on a desktop</source>
        <translation>impossible d’ouvrir un affichage (DISPLAY : %1) : lancez-le dans une session graphique</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non défini</translation>
    </message>
</context>
<context>
    <name>sonaveld::StringKeys</name>
    <message>
        <source>Key %1</source>
        <translation>Touche %1</translation>
    </message>
</context>
<context>
    <name>sonaveld::TuningDisplay</name>
    <message>
        <source>cents</source>
        <translation>cents</translation>
    </message>
    <message>
        <source>Play a string</source>
        <translation>Jouez une corde</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>juste</translation>
    </message>
    <message numerus="yes">
        <source>%n cents</source>
        <translation>
            <numerusform>%n cent</numerusform>
            <numerusform>%n cents</numerusform>
        </translation>
    </message>
</context>
</TS>
