<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>CustomTuningDialog</name>
    <message>
        <source>Custom tuning</source>
        <translation>Afinación personalizada</translation>
    </message>
    <message>
        <source>String %1</source>
        <translation>Cuerda %1</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>String %1: %2</source>
        <translation>Cuerda %1: %2</translation>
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
        <translation>Afinador</translation>
    </message>
    <message>
        <source>Connecting to the sound input…</source>
        <translation>Conectando con la entrada de sonido…</translation>
    </message>
    <message>
        <source>Listening</source>
        <translation>Escuchando</translation>
    </message>
    <message>
        <source>Listening to %1</source>
        <translation>Escuchando %1</translation>
    </message>
    <message>
        <source>No sound input: connect a microphone</source>
        <translation>No hay entrada de sonido: conecte un micrófono</translation>
    </message>
    <message>
        <source>The sound input went away: waiting for one</source>
        <translation>La entrada de sonido ha desaparecido: esperando otra</translation>
    </message>
    <message>
        <source>No sound server: waiting for it</source>
        <translation>No hay servidor de sonido: esperándolo</translation>
    </message>
    <message>
        <source>No note heard</source>
        <translation>No se oye ninguna nota</translation>
    </message>
</context>
<context>
    <name>PulseSoundCapture</name>
    <message>
        <source>Tuning meter</source>
        <translation>Afinador</translation>
    </message>
</context>
<context>
    <name>PulseSoundService</name>
    <message>
        <source>Reference tone</source>
        <translation>Tono de referencia</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>String 1, high E, 329.63 Hz</source>
        <translation>Cuerda 1, mi agudo, 329,63 Hz</translation>
    </message>
    <message>
        <source>String 2, B, 246.94 Hz</source>
        <translation>Cuerda 2, si, 246,94 Hz</translation>
    </message>
    <message>
        <source>String 3, G, 196.00 Hz</source>
        <translation>Cuerda 3, sol, 196,00 Hz</translation>
    </message>
    <message>
        <source>String 4, D, 146.83 Hz</source>
        <translation>Cuerda 4, re, 146,83 Hz</translation>
    </message>
    <message>
        <source>String 5, A, 110.00 Hz</source>
        <translation>Cuerda 5, la, 110,00 Hz</translation>
    </message>
    <message>
        <source>String 6, low E, 82.41 Hz</source>
        <translation>Cuerda 6, mi grave, 82,41 Hz</translation>
    </message>
    <message>
        <source>Guitar Sonaveld 1.0</source>
        <translation>Guitar Sonaveld 1.0</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Left volume</source>
        <translation>Volumen izquierdo</translation>
    </message>
    <message>
        <source>Right volume</source>
        <translation>Volumen derecho</translation>
    </message>
    <message>
        <source>Synchronize</source>
        <translation>Vincular</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Silencio</translation>
    </message>
    <message>
        <source>Tuning meter</source>
        <translation>Afinador</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>version 1.0</source>
        <translation>versión 1.0</translation>
    </message>
    <message>
        <source>Address for your remarks:</source>
        <translation>Dirección para sus comentarios:</translation>
    </message>
    <message>
        <source>Information and new versions:</source>
        <translation>Información y nuevas versiones:</translation>
    </message>
</context>
<context>
    <name>TunerChoice</name>
    <message>
        <source>Stored recordings</source>
        <translation>Grabaciones incluidas</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Plucked string</source>
        <translation>Cuerda pulsada</translation>
    </message>
    <message>
        <source>Enter a note (E2, F#3) or a frequency in Hz.</source>
        <translation>Escriba una nota (E2, F#3) o una frecuencia en Hz.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is neither a note (E2, F#3) nor a frequency in Hz.</source>
        <translation>«%1» no es una nota (E2, F#3) ni una frecuencia en Hz.</translation>
    </message>
    <message>
        <source>%1 is outside the tones the tuner plays, 60 Hz to 1.5 kHz.</source>
        <translation>%1 está fuera de los tonos del afinador, de 60 Hz a 1,5 kHz.</translation>
    </message>
    <message>
        <source>String %1, %2</source>
        <translation>Cuerda %1, %2</translation>
    </message>
    <message>
        <source>String %1, %2, %3</source>
        <translation>Cuerda %1, %2, %3</translation>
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
        <translation>Diapasón</translation>
    </message>
    <message>
        <source>1 Hz higher</source>
        <translation>1 Hz más alto</translation>
    </message>
    <message>
        <source>1 Hz lower</source>
        <translation>1 Hz más bajo</translation>
    </message>
    <message>
        <source>Tuning</source>
        <translation>Afinación</translation>
    </message>
    <message>
        <source>Custom...</source>
        <translation>Personalizada...</translation>
    </message>
    <message>
        <source>Tone</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Standard tuning at 440 Hz</source>
        <translation>Afinación estándar a 440 Hz</translation>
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
        <translation>do sostenido %1</translation>
    </message>
    <message>
        <source>C flat %1</source>
        <translation>do bemol %1</translation>
    </message>
    <message>
        <source>D%1</source>
        <translation>re %1</translation>
    </message>
    <message>
        <source>D sharp %1</source>
        <translation>re sostenido %1</translation>
    </message>
    <message>
        <source>D flat %1</source>
        <translation>re bemol %1</translation>
    </message>
    <message>
        <source>E%1</source>
        <translation>mi %1</translation>
    </message>
    <message>
        <source>E sharp %1</source>
        <translation>mi sostenido %1</translation>
    </message>
    <message>
        <source>E flat %1</source>
        <translation>mi bemol %1</translation>
    </message>
    <message>
        <source>F%1</source>
        <translation>fa %1</translation>
    </message>
    <message>
        <source>F sharp %1</source>
        <translation>fa sostenido %1</translation>
    </message>
    <message>
        <source>F flat %1</source>
        <translation>fa bemol %1</translation>
    </message>
    <message>
        <source>G%1</source>
        <translation>sol %1</translation>
    </message>
    <message>
        <source>G sharp %1</source>
        <translation>sol sostenido %1</translation>
    </message>
    <message>
        <source>G flat %1</source>
        <translation>sol bemol %1</translation>
    </message>
    <message>
        <source>A%1</source>
        <translation>la %1</translation>
    </message>
    <message>
        <source>A sharp %1</source>
        <translation>la sostenido %1</translation>
    </message>
    <message>
        <source>A flat %1</source>
        <translation>la bemol %1</translation>
    </message>
    <message>
        <source>B%1</source>
        <translation>si %1</translation>
    </message>
    <message>
        <source>B sharp %1</source>
        <translation>si sostenido %1</translation>
    </message>
    <message>
        <source>B flat %1</source>
        <translation>si bemol %1</translation>
    </message>
    <message>
        <source>%1, in tune</source>
        <translation>%1, afinada</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cents flat</source>
        <translation>
            <numerusform>%1, %n cent por debajo</numerusform>
            <numerusform>%1, %n cents por debajo</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1, %n cents sharp</source>
        <translation>
            <numerusform>%1, %n cent por encima</numerusform>
            <numerusform>%1, %n cents por encima</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tunings</name>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Drop D</source>
        <translation>Drop D</translation>
    </message>
    <message>
        <source>Double drop D</source>
        <translation>Doble drop D</translation>
    </message>
    <message>
        <source>DADGAD</source>
        <translation>DADGAD</translation>
    </message>
    <message>
        <source>Open D</source>
        <translation>Open D (re abierto)</translation>
    </message>
    <message>
        <source>Open G</source>
        <translation>Open G (sol abierto)</translation>
    </message>
    <message>
        <source>Open E</source>
        <translation>Open E (mi abierto)</translation>
    </message>
    <message>
        <source>Half step down</source>
        <translation>Medio tono abajo</translation>
    </message>
    <message>
        <source>Whole step down</source>
        <translation>Un tono abajo</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>cannot open a display (DISPLAY is %1): run it on a desktop</source>
        <translation>no se puede abrir una pantalla (DISPLAY es %1): ejecútelo en un escritorio</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>sin definir</translation>
    </message>
</context>
<context>
    <name>sonaveld::StringKeys</name>
    <message>
        <source>Key %1</source>
        <translation>Tecla %1</translation>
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
        <translation>Toque una cuerda</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>in tune</source>
        <translation>afinada</translation>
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
