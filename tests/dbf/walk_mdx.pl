# Walks one tag of a dBase IV production index with DBD::XBase's index reader, which knows
# nothing of our code: prints every key with its record number in the order the tree gives
# them, then, when a key is given, the first entry its search finds. Character keys are printed
# with their trailing blanks cut, the binary keys of numbers and dates in hexadecimal.
use strict;
use warnings;
use XBase::Index;

my ($file, $tag, $search) = @ARGV;
my $index = XBase::Index->new($file, 'tag' => $tag) or die XBase::Index->errstr;
$index->prepare_select or die $index->errstr;
while (my ($key, $record) = $index->fetch) {
  $key = $key =~ /[^\x20-\x7e]/ ? unpack("H*", $key) : $key =~ s/ +$//r;
  print "$key|$record\n";
}
die $index->errstr if $index->errstr;
if (defined $search) {
  $index->prepare_select_eq($search) or die $index->errstr;
  my ($key, $record) = $index->fetch;
  if (defined $key) {
    $key =~ s/ +$//;
    print "found $key|$record\n";
  } else {
    print "found nothing\n";
  }
}
