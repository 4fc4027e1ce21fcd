#pragma once
// Datasets: fields, parameters, data sources and data links. A dataset keeps
// the platform's states, events, navigation, bookmarks and cached updates;
// where its rows come from is the business of its descendants (queries).
#include "platform/db/DBDataSet.h"
#include "platform/db/DBDataSource.h"
#include "platform/db/DBFields.h"
#include "platform/db/DBParams.h"
#include "platform/db/DBTypes.h"
