// Finds a winning line for a Sir Tommy game (Lady Betty, Sir Tommy) with the stock known: one pass, each
// turned card goes home or onto one of N waste piles whose top cards go only home. Prints the line in
// kavelund-play's move notation. A developer tool: the lines it finds are kept as test data
// (tests/tools/play/wins) and replayed by the tests through the real engine.
//
//   g++ -O2 -std=c++20 -o /tmp/waste_piles_line scripts/waste_piles_line.cpp
//   line=$(kavelund-play deal --game <id> --number <n> | head -1)     # the stock, top card last
//   for ((k=0;k<${#line};k+=4)); do echo $((10#${line:k:3})); done | tac | /tmp/waste_piles_line 6 2000000
//
// Depth-first over the stock; a card that can go home goes (nothing is lost by it), and a position is
// dropped when a waste pile holds a card above one that must go home first (a cycle in the order the
// cards must leave: lower rank of a suit first, the upper card of a pile first).

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <string>
#include <set>
#include <algorithm>
using namespace std;
int N; vector<int> stockv; vector<vector<int>> piles; int found[4]; int destOf[4]; int nDest;
vector<string> moves; long nodes, limit; set<string> seen;
static int rk(int c){return (c-1)%13+1;} static int st(int c){return (c-1)/13;}
// deadlock: cycle in "leaves before" graph: same suit lower before higher; in pile, upper before lower.
bool deadlock(){
  // next[c]: card that must go after c in pile order (c above d => c before d). Check: for each pile, for pairs
  // A simple sufficient check on cycles: DFS over 52 nodes.
  static int state[53]; static vector<int> adj[53];
  for(int c=1;c<=52;c++){adj[c].clear();state[c]=0;}
  for(int c=1;c<=52;c++){ if(rk(c)<=found[st(c)]) {state[c]=2;continue;} if(rk(c)<13) adj[c].push_back(c+1);} // c before c+1
  for(auto&p:piles) for(size_t k=1;k<p.size();k++) adj[p[k]].push_back(p[k-1]); // upper before lower
  // iterative dfs
  for(int s=1;s<=52;s++){ if(state[s])continue; vector<pair<int,size_t>> stk{{s,0}}; state[s]=1;
    while(!stk.empty()){auto&[u,i]=stk.back(); if(i<adj[u].size()){int v=adj[u][i++]; if(state[v]==1) return true; if(!state[v]){state[v]=1;stk.push_back({v,0});}} else {state[u]=2;stk.pop_back();}}}
  return false;
}
int dest(int s){ if(destOf[s]==0) destOf[s]=++nDest; return destOf[s]; }
struct Done{int p,c,s;bool newDest;};
vector<Done> settle(){ vector<Done> d; bool m=true; while(m){m=false; for(int p=0;p<N;p++) if(!piles[p].empty()){int c=piles[p].back(); if(found[st(c)]==rk(c)-1){bool nd=destOf[st(c)]==0; int D=dest(st(c)); found[st(c)]++; piles[p].pop_back(); char b[64]; snprintf(b,64,"%03d@Fila%02d->Dest%02d",c,p+1,D); moves.push_back(b); d.push_back({p,c,st(c),nd}); m=true;}}} return d; }
void undo(vector<Done>&d){ for(auto it=d.rbegin();it!=d.rend();++it){found[it->s]--; piles[it->p].push_back(it->c); moves.pop_back(); if(it->newDest){destOf[it->s]=0;nDest--;}} }
bool rec(size_t i){
  if(++nodes>limit) return false;
  if(i==stockv.size()){ int t=0; for(int s=0;s<4;s++)t+=found[s]; return t==52; }
  if(deadlock()) return false;
  string key=to_string(i)+":"; { vector<string> ps; for(auto&p:piles){string s; for(int c:p) s+=char(c); ps.push_back(s);} sort(ps.begin(),ps.end()); for(auto&s:ps){key+=s;key+='|';} }
  if(!seen.insert(key).second) return false;
  int c=stockv[i]; moves.push_back("stock");
  if(found[st(c)]==rk(c)-1){ bool nd=destOf[st(c)]==0; int D=dest(st(c)); found[st(c)]++; char b[64]; snprintf(b,64,"%03d@Mazzo_Vis->Dest%02d",c,D); moves.push_back(b);
    auto d=settle(); if(rec(i+1)) return true; undo(d); moves.pop_back(); found[st(c)]--; if(nd){destOf[st(c)]=0;nDest--;} moves.pop_back(); return false; }
  vector<pair<int,int>> opts; bool triedEmpty=false;
  for(int p=0;p<N;p++){ int score; if(piles[p].empty()){ if(triedEmpty) continue; triedEmpty=true; score=30; } else { int t=piles[p].back(); bool ok = st(t)!=st(c) || rk(t)<rk(c) ? true:true; (void)ok;
      if(st(t)==st(c)) score = rk(t)>rk(c)? 100-(rk(t)-rk(c)) : -1000; else score = rk(t)>rk(c)? 50-(rk(t)-rk(c)) : -(rk(c)-rk(t)); }
    opts.push_back({-score,p}); }
  sort(opts.begin(),opts.end());
  for(auto [s,p]:opts){ piles[p].push_back(c); char b[64]; snprintf(b,64,"%03d@Mazzo_Vis->Fila%02d",c,p+1); moves.push_back(b);
    auto d=settle(); if(rec(i+1)) return true; undo(d); moves.pop_back(); piles[p].pop_back(); }
  moves.pop_back(); return false;
}
int main(int argc,char**argv){ N=atoi(argv[1]); limit=atol(argv[2]); int c; while(scanf("%d",&c)==1) stockv.push_back(c);
  piles.assign(N,{}); if(rec(0)){ for(auto&m:moves) puts(m.c_str()); return 0;} fprintf(stderr,"none nodes %ld\n",nodes); return 1; }
