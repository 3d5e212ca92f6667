// The three entity tabs of the data-entry frame (teachers, groups, rooms): their widgets and the
// field of the assignment lines that their detail view filters on.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "database/data_module.h"
#include "dataentry/data_entry_commands.h"
#include "model/records.h"

namespace zuriplan {

struct EntityPageLayout {
  ResourceKind Kind;
  DataEntryPage Page;
  const char* Name;
  const char* Caption;
  DataEntryGrid Grid;
  const char* GridName;
  const char* AbbrevEdit;
  const char* Navigator;
  const char* LineField;                 // of asig.dbf: PROF, GRUP or AULA
  std::vector<std::string> Fields;       // edited above the grid, ABREV first
  std::vector<std::string> SortIndexes;  // by the sort buttons' Tag 1..4
  std::vector<const char*> SortButtons;  // likewise
};

inline const std::vector<EntityPageLayout>& EntityPageLayouts() {
  static const std::vector<EntityPageLayout> pages{
      {ResourceKind::Teacher,
       DataEntryPage::TabProfes,
       "TabProfes",
       "Profes.",
       DataEntryGrid::DBGridAsigProf,
       "DBGridAsigProf",
       "wwDBEditAbrevProf",
       "wwDBNavigator1",
       "PROF",
       {"ABREV", "N", "NOMBRE", "MAXHDIA", "MINHDIA", "DEPART"},
       {"N", "ABREV", "NOMBRE", "DEPART"},
       {"BNumProf", "BAbrevProf", "BNombreProf", "BDepartProf"}},
      {ResourceKind::Group,
       DataEntryPage::TabGrupos,
       "TabGrupos",
       "Grupos",
       DataEntryGrid::DBGridAsigGrup,
       "DBGridAsigGrup",
       "wwDBEditAbrevGrup",
       "wwDBNavigator2",
       "GRUP",
       {"ABREV", "N", "TURNO", "MAXALUM", "NIVEL", "CURSO", "GRUPO"},
       {"N", "ABREV", "TNCG"},
       {"BNumGrup", "BAbrevGrup", "BGrupGrup"}},
      {ResourceKind::Room,
       DataEntryPage::TabAulas,
       "TabAulas",
       "Aulas",
       DataEntryGrid::DBGridAsigAula,
       "DBGridAsigAula",
       "wwDBEditAbrevAula",
       "wwDBNavigator3",
       "AULA",
       {"ABREV", "N", "NOMBRE", "MAXALUM", "EDIFICIO"},
       {"N", "NOMBRE", "ABREV", "EDIFICIO"},
       {"BNumAula", "BNomAula", "BAbrevAula", "BEdifAula"}},
  };
  return pages;
}

inline const EntityPageLayout& EntityPageOf(ResourceKind kind) {
  for (const EntityPageLayout& page : EntityPageLayouts())
    if (page.Kind == kind) return page;
  return EntityPageLayouts().front();
}

// The kind a page shows: teachers, groups or rooms; none on the other pages.
inline std::optional<ResourceKind> EntityKindOf(DataEntryPage page) {
  for (const EntityPageLayout& layout : EntityPageLayouts())
    if (layout.Page == page) return layout.Kind;
  return std::nullopt;
}

}  // namespace zuriplan
