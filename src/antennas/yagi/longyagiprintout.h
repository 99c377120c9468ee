// The long Yagi print-out: the title and the column headings, then every row of the result
// list on lines 15 points apart, 43 rows a page where the paper holds them.
#pragma once

class ListBox;
class PageSink;

// A shorter printable area than 705 points breaks the pages earlier, so that no row is cut
// off at the bottom.
void drawLongYagiPrintOut(PageSink& sink, const ListBox& list);
