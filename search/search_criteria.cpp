#include "search/search_criteria.h"

namespace vorna {

SearchCriteria searchCriteria;

}  // namespace vorna
