/*
 * Lists every message key that the code looks up with a literal key, with its built-in Spanish
 * text, grouped by the part of the program that uses it. BuiltinMessages joins this table with the
 * caption, day-name and heading arrays, which are looked up in groups, into one list. In the
 * texts, "\\n" is a backslash followed by n, held as two characters. "SNombreCentro" has an empty
 * built-in text.
 */
#include "shell/language_file_messages.h"

namespace zuriplan {
namespace {

// Looked up with literal keys; grouped by the folder that looks them up.
constexpr MessageText kLiteralMessages[] = {
    // model
    {"SMemoriaInsuf", "MEMORIA INSUFICIENTE "},
    {"STrabajando", " - Trabajando . . ."},
    {"SOrganizando", "-Un momento... organizando"},
    {"SDemasAsigConect", "Demasiadas asignaturas conectadas (mas de 100) en conexión %d"},
    {"SNombreRespaldoNoValido",
     "El nombre del archivo no es válido: debe ser un nombre sin carpeta, de 255 caracteres como "
     "mucho."},
    {"SIntervaloNoValido", "El intervalo debe estar entre 1 y 100 minutos."},
    {"SLimiteEstados",
     "Se ha alcanzado el limite de estados\\nDeben ser borrados algunos de los existentes"},
    {"SQuitarSesiones", "Se han quitarán algunas sesiones."},
    // model: regeneration after data changes
    {"SMemInsufRegen", "Memoria insuficiente para regenerar."},
    {"SQuitadoSes",
     "Se han quitado algunas sesiones debido a los cambios efectuados en los datos.\\n\\n"},
    {"STengaEnCuenta", "Tenga en cuenta que está activada la reorganización automática."},
    // model: legacy solution files
    {"SArchiSoluc", "Archivos de soluciones de Vemora"},
    {"SIgualNombre",
     "El nombre del fichero 'solución', debe ser el mismo que el del fichero 'datos'."},
    {"SPriLetraR", "La primera letra de la extensión debe ser 'R'"},
    // database: errors table, data checks and the checks before organising
    {"SErrAsigDesc", "Asignatura desconocida en línea nº %d"},
    {"SErrGrupDesc", "Grupo desconocido en línea nº %d"},
    {"SErrProfDesc", "Profesor desconocido en línea nº %d"},
    {"SErrProfIndet", "Profesor indeterminado (prohibido 'P*' p.ej.) en línea nº %d"},
    {"SErrProfIndet2", "Profesor indeterminado y sin grupo en línea nº %d"},
    {"SErrGrupIndet", "Grupo indeterminado (prohibido 'G*' p.ej.) en línea nº %d"},
    {"SErrAulaDesc", "Aula desconocida en línea nº %d"},
    {"SErrNHIncorr", "Nº de horas incorrecto en línea nº %d"},
    {"SErrAntesDe", "En sesiones. Antes del '½' debe haber un número (0,1,2..)"},
    {"SErrTotSes", "Total de sesiones diferente de nº de horas. Línea nº %d"},
    {"SErrDemaSes", "Demasiadas sesiones (más de 14) en línea nº %d"},
    {"SErrTipoIncorr", "Tipo incorrecto (' ' o 'G' o 'B') en línea nº %d"},
    {"SErrNConIncorr", "Nº de conexión incorrecto (nº con<1 o nº con>999) en línea nº %d"},
    {"SErrNConFlexIncorr",
     "Nº de conexión flexible incorrecto (nº con<1 o nº con>999) en línea nº %d"},
    {"SErrNivConIncorr", "Nivel de conexión incorrecto (nivel<1 o nivel>5) en línea nº %d"},
    {"SErrNivSinNconF", "Hay nivel de conexión sin nº de conexión flexible en línea nº %d"},
    {"SErrConFSinNiv", "Nº de conexión flexible sin nivel en línea nº %d"},
    {"SErrNoPtosFlex", "No se puede poner puntos en conexión flexible - línea nº %d"},
    {"SErrIgualNivCon",
     "Igual nivel en la conexión %d dentro de conexión flexible %d en línea nº %d"},
    {"SErrDemasHorasNiv",
     "Demasiadas horas en el nivel %d de la conexión flexible %d en línea nº %d"},
    {"SErrProfIndetConF", "Profesor indeterminado usado en conexión flexible en línea nº %d"},
    {"SErrNUsaConConF",
     "Conexión %d usada como conexión normal y como conexión flexible en línea nº %d"},
    {"SErrNConFlexNoFlex",
     "Conex. normal %d usada dentro y fuera de conex. flexible %d. Línea nº %d"},
    {"SErr2AsigNivelCon",
     "Dos asignaturas del mismo nivel conectadas en conexión flexible %d en línea nº %d"},
    {"SErrAsigIgualNSes",
     "Dos asig. conectadas en conex. flexible deben tener el mismo nº de sesiones. Línea nº %d"},
    {"SErrConexSinSes", "Hay nº de conexión y no hay sesiones conectadas en línea nº %d"},
    {"SErrSesSinConex", "Hay sesiones conectadas y no hay nº de conexión en línea nº %d"},
    {"SErrTotSesDif",
     "Total de sesiones conectadas diferente de nº de horas (y profesor *). Línea nº %d"},
    {"SErrSesConexIncorr", "Sesiones de conexión incorrectas en línea nº %d"},
    {"SErrProfNoDef", "Profesor '*' no definido en asig. de profesores en línea nº %d"},
    {"SErrFaltParent", "Falta cierre de paréntesis en línea nº %d"},
    {"SErrParentVac", "Paréntesis vacío en línea nº %d"},
    {"SErrConexFlexNoCabe", "Conexión flexible %d, nivel %d: la línea no cabe en ninguna columna."},
    {"SErrAsig", "EN ASIGNATURAS"},
    {"SHacerComprob", " ¿ HACER COMPROBACIONES ? "},
    {"SErrores", "ERRORES:"},
    {"SNoHayAsig", "No hay asignaturas para colocar."},
    {"SADVERTENCIAS", "ADVERTENCIAS"},
    {"SErrGrup", "EN GRUPOS:"},
    {"SErrProf", "EN PROFESORES:"},
    {"SErrAula", "EN AULAS:"},
    {"SErrSinAbrev", "Nº %d sin abreviatura"},
    {"SErrGrupSinNivel", "Grupo nº %d sin nivel"},
    {"SErrGrupSinCurso", "Grupo nº %d sin curso"},
    {"SErrGrupSinGrupo", "Grupo nº %d sin grupo"},
    {"SErrAbrevRep", "Abreviatura repetida en nº %d"},
    {"SErrCaracIncorr", "Caracter incorrecto en el cuadro horario Nº %d"},
    {"SErrSinNomAsig", "Sin abreviatura en línea nº %d"},
    {"SErrPond", "Ponderación errónea en línea nº %d (entre 1 y 5)"},
    {"SErrNomAsig", "EN NOMBRES DE ASIGNATURAS"},
    {"SErrSinAsig", "Sin asignatura en línea nº %d"},
    {"SErrSinNivel", "Sin nivel en línea nº %d"},
    {"SErrSinCurso", "Sin curso en línea nº %d"},
    {"SErrNoExistAsig", "No existe asignatura de línea nº %d"},
    {"SErrNoExistNivCur", "No existe Nivel/Curso de línea nº %d"},
    {"SErrSinNGrup", "No se ha asignado ningún Nº de grupos en línea nº %d"},
    {"SErrSinProf", "No se ha asignado ningún profesor en línea nº %d"},
    {"SErrSinProfCol", "Sin profesor en columna %d, línea %d."},
    {"SErrProfDescCol", "Profesor desconocido en columna %d línea %d."},
    {"SErrSimGrupIncorr", "Suma de grupos en línea %d incorrecto (puestos: %d; en asignaturas:%d)"},
    {"SErrAsigProf", "EN ASIGNATURAS DE PROFESORES"},
    {"SHueHorGrup", "Nº de huecos menor que nº de horas de clase en grupo: "},
    {"SHueHorProf", "Nº de huecos menor que nº de horas de clase en prof: "},
    {"SHueHorAula", "Nº de huecos menor que nº de horas de clase en aula: "},
    {"SNHorClaMayorGrup", "Nº de h. de clase mayor que nº de h. permit. en grupo "},
    {"SNHorClaMayorProf", "Nº de h. de clase mayor que nº de h. permit. en prof. "},
    {"SNHorClaMayorAula", "Nº de h. de clase mayor que nº de h. permit. en aula "},
    {"SNumDiasInsuf", "Nº de dias libres insuf. para las sesiones de asig nº "},
    {"SNoCabeSes", "No cabe la sesión de %s horas de la asig. nº %d"},
    {"SNumHueInsuf", "Nº de huecos insuficiente para asig. nº "},
    {"SNGrupPermit", "Nº de grup. permit. menor nº de prof. permit. en %s hora: %2.1f"},
    {"SNAsigPermit", "Nº de asig. permitidas ['.' o 'p'] en grupo %s, dia %s a hora: %2.1f es %d"},
    // generation: run drivers, pauses and the end of a run
    {"SSolucActModif", "Solución actual han sido modificada. ¿Salvar?"},
    {"SNoHaySoluc", "No hay solución en memoria."},
    {"SHayTextosLibres", "Esta solución contiene textos libres. ¿Conservarlos?"},
    {"SNoSesEdit", "No hay sesión editada"},
    {"SSesEditColoc", "La sesión editada ya está colocada"},
    {"SSesEditnoColoc", "La sesión editada no está colocada"},
    {"SRepasando1", "*\\n * *   R E P A S A N D O   1  * *\\n"},
    {"SRegenerando", "*\\n * *   R E G E N E R A N D O   * *\\n"},
    {"Sgenerando", "*\\n * *     G E N E R A N D O     * *\\n"},
    {"SNoPuedoMover", "*\\n* NO PUEDO MOVER *\\n* "},
    {"SNoPuedoColoc", "*\\n* NO PUEDO COLOCAR *\\n* "},
    // shell: the conditions tree of the generation dialog
    {"SGenParPonder", "Ponderación"},
    {"SGenParAltern", "Alternancia"},
    {"SGenParContig", "Contigüidad"},
    {"SGenParPrefer", "Preferencias"},
    {"SGenParProhib", "Prohibiciones"},
    {"SGenParMostrCamb", "Mostrar Cambios"},
    {"SGenParAsigPondeAlta", "Asig. con ponderación alta"},
    {"SGenParSesionMitadHora", "Sesiones en mitad de una hora"},
    {"SGenParCambioEdifCortes", "Cambio de edificio solo en cortes"},
    {"SGenMinSesProf", "Mínimo de sesiones por profesor"},
    {"SNo", "No"},
    {"SSi", "Si"},
    {"SObl", "Obligatoria"},
    {"SPrincipio", "Principio"},
    {"SFinal", "Final"},
    {"SAlternas", "Alternas"},
    // generation: the conditions-tree files
    {"SNoAbreArbolCond", "No se puede abrir el archivo %s (%s)."},
    {"SArbolCondMal",
     "El archivo de condiciones %s no es válido (%s); se conservan las condiciones anteriores."},
    // shell: the weight sets of advanced generation
    {"SNoBorrarUltConfGen", "No se puede borrar la última configuración."},
    // database: row hooks of the course templates
    {"SCursoExist", "Este curso ya existe."},
    {"SAsigExist", "Esta asignatura ya existe."},
    // shell
    {"SArchivActModif", "Archivo actual (%s) ha sido modificado. ¿Salvar?"},
    {"SImposibleAbrir", "Imposible abrir archivo."},
    {"SElemento", "Elemento"},
    {"STexto", "Texto"},
    {"SNoGrabaIdioma", "No se pudo guardar el archivo de idioma: %s"},
    // shell: the file commands and printing of the main window
    {"SArchiDatos", "Archivos de datos de Vemora"},
    {"SExtension", "La extensión debe ser "},
    {"SHabilDatos",
     "Se ha habilitado espacio para un nuevo conjunto de datos. Su nombre es 'ANONIMO.DAT'"},
    {"SSolucEliminada", "La solución actual será eliminada. ¿Continuar?"},
    {"SIncluirListAsig", "¿Incluir lista de asignaturas?"},
    // model: the school's name, which the user writes into the language file
    {"SNombreCentro", ""},
    // exchange: the imports and exports of the partner programs' tables
    {"SImportarM10",
     "Se cargarán los datos existentes en los archivos DBase\\ndel directorio IMPORT (hijo del "
     "directorio del programa)\\nSe usarán los siguientes archivos:\\nNomAsg - Nombres de "
     "asignaturas\\nProf   - Profesores\\nGrup   - Grupos\\nAula   - Aulas\\nAsig   - "
     "Asignaturas\\nLa integridad de los datos es responsabilidad del usuario."},
    {"SImportar",
     "Se cargarán los datos existentes en los archivos DBase\\ndel directorio C:VTEMP\\nSe usarán "
     "los siguientes archivos:\\nAsignomt - Nombres de asignaturas\\nProft   - "
     "Profesores\\nGrupost   - Grupos\\nAulat   - Aulas\\nAsigt   - Asignaturas\\nLa integridad "
     "de los datos es responsabilidad del usuario."},
    {"SImportarGrupos",
     "Se cargarán los datos existentes en los archivos DBase\\ndel directorio C:VTEMP\\nSe usarán "
     "los siguientes archivos:\\nAsignomt - Nombres de asignaturas\\nProft   - "
     "Profesores\\nGrupost   - Grupos\\nAulat   - Aulas\\nAsigcurt   - Asignaturas en cada "
     "curso\\nTipgrup   - Asignaturas de cada grupo\\nConex   - Conexiones\\n"},
    {"SImportando", "Importando"},
    {"SErrTablaImport", "Error en la tabla %s: %s"},
    {"SConexMas999", "%d líneas sin conexión: CONEX tiene más de 999"},
    {"SFaltanTablas", "No se encontraron las tablas: %s"},
    {"SExportar",
     "En el directorio EXPORT (hijo del directorio del programa)\\nSe grabarán los siguientes "
     "archivos DBase:\\nNomAsg - Nombres de asignaturas\\nProf   - Profesores\\nGrup   - "
     "Grupos\\nAula   - Aulas\\nAsig   - Asignaturas\\nSoluc  - Solución"},
    {"SExportar2",
     "En el directorio C:\\VTemp \\nSe grabarán los siguientes archivos DBase:\\nAsignomt - "
     "Nombres de asignaturas\\nProft   - Profesores\\nGrupt   - Grupos\\nAulat   - "
     "Aulas\\nDiasHorast   - Dias y horas\\nSoluc  - Solución"},
    {"SProcesoFin", "Proceso terminado"},
    {"SErrArchivoExport", "No se pudo escribir %s: %s"},
    // shell: the review of combinations of advanced generation
    {"SNum", "Nº"},
    {"SAsig", "Asig"},
    {"SGrup", "Grup"},
    {"SProf", "Prof"},
    {"SSes", "Ses"},
    {"STip", "Tip"},
    {"SConex", "Conex"},
    {"SOrigen", "Origen"},
    {"SDestino", "Destino"},
    // solution: the held item and the statistics line of the solution frames
    {"STipo", "Tipo"},
    {"SDia", "Día"},
    {"SHora", "Hora"},
    {"SSinColocar", "Sin colocar"},
    {"SProfesor", "Profesor"},
    {"SPuestas", "Puestas"},
    {"SSinPoner", "Sin poner"},
    {"SHuecos", "Huecos"},
    {"SReasig", "Reasig"},
    {"SPermanencia", "Permanencia"},
};

}  // namespace

// The order is fixed: the literal table first, then 3 captions, 7 day names and 4 headings, 14
// entries after the table. Wherever this list passes through LanguageFileBytes, a key given twice
// keeps its first entry, so the literal table would win.
std::vector<MessageText> BuiltinMessages() {
  // The entries are string_views of string literals, so the returned list stays valid however long
  // the caller keeps it.
  std::vector<MessageText> messages(std::begin(kLiteralMessages), std::end(kLiteralMessages));
  messages.insert(messages.end(), kMessageBoxCaptionTexts.begin(), kMessageBoxCaptionTexts.end());
  messages.insert(messages.end(), kDayNameTexts.begin(), kDayNameTexts.end());
  messages.insert(messages.end(), kHeadingTexts.begin(), kHeadingTexts.end());
  // Every call builds a new vector; callers share nothing.
  return messages;
}

}  // namespace zuriplan
