inherited F_NotasEntradaDetalheItem: TF_NotasEntradaDetalheItem
  Caption = 'Detalhes Item Entrada - Suprimentos'
  Width = 1156
  Height = 600
  inherited PopupMenu1: TPopupMenu
    inherited Novo1: TMenuItem
      Visible = False
    end
  end
  object Q_Unidade: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO'
      '  FROM DURNA_MAT.UNIDADE_MEDIDA U'
      '  JOIN DURNA_MAT.CONVERSAO_UNIDADE C ON C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA'
      ' WHERE C.CODIGO_MATERIAL = :material'
      ' ORDER BY U.CODIGO_UNIDADE_MEDIDA')
  end
  object DS_Unidade: TDataSource
    DataSet = Q_Unidade
  end
  object Q_UndEquivalente: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT E.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO'
      '  FROM DURNA_MAT.UNIDADE_EQUIVALENTE E'
      '  JOIN DURNA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = E.CODIGO_UNIDADE_MEDIDA'
      ' WHERE E.CODIGO_MATERIAL = :CODIGO_MATERIAL'
      'UNION'
      'SELECT U.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO'
      '  FROM DURNA_MAT.UNIDADE_MEDIDA U'
      '  JOIN DURNA_MAT.CONVERSAO_UNIDADE C ON C.UNIDADE_MEDIDA_CONVERSAO = U.CODIGO_UNIDADE_MEDIDA'
      ' WHERE C.CODIGO_MATERIAL = :CODIGO_MATERIAL'
      ' ORDER BY 1')
  end
  object DS_UndEquivalente: TDataSource
    DataSet = Q_UndEquivalente
  end
  object Q_FormatoICMSSTRetido: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT NULL CODIGO, '''' DESCRICAO FROM DUAL'
      'UNION ALL'
      'SELECT CODIGO, DESCRICAO FROM DURNA_FIS.VW_FORMATO_ICMS_ST_RETIDO')
  end
  object DS_FormatoICMSSTRetido: TDataSource
    DataSet = Q_FormatoICMSSTRetido
  end
  object Q_NF_Item: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT NE.CODIGO_INDICE, NE.DATA_EMISSAO, NE.CODIGO_EMPRESA, NE.TOTAL_PRODUTOS TOTAL_PRODUTOS_NOTA,'
      '       NE.DESCONTOS DESCONTOS_NOTA, NE.DESPESAS_ACESSORIAS DESPESAS_ACESSORIAS_NOTA, NE.FRETE FRETE_NOTA, I.*'
      '  FROM DURNA_MAT.NOTA_ENTRADA NE'
      '  JOIN DURNA_MAT.ITEM_ENTRADA I ON I.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA'
      ' WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND I.CODIGO_MATERIAL = :codigo_material'
      ' ORDER BY I.SEQUENCIAL_ITEM_ENTRADA')
  end
  object Q_NF_Origem: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT NE.SEQUENCIAL_NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.NOTA_ENTRADA, NE.SERIE,'
      '       CASE WHEN NVL(C.DEVOLUCAO, 0) <> 0 THEN NE.CODIGO_CLIENTE ELSE NE.CODIGO_FORNECEDOR END COD_CLI_FOR,'
      '       NVL(C.DEVOLUCAO, 0) DEVOLUCAO'
      '  FROM DURNA_MAT.NOTA_ENTRADA NE2'
      '  JOIN DURNA_MAT.NOTA_ENTRADA NE ON NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA AND NE2.SERIE_COMPLEMENTO = NE.SERIE'
      '  JOIN DURNA_MAT.CATEGORIA_NOTA_ENTRADA C ON C.SEQUENCIAL_CATEGORIA_ENTRADA = NE.SEQUENCIAL_CATEGORIA_ENTRADA'
      ' WHERE NE2.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND NE.CODIGO_EMPRESA = :empresa'
      '   AND :cli_for = CASE WHEN :devolucao = 0 THEN NE.CODIGO_FORNECEDOR ELSE NE.CODIGO_CLIENTE END'
      ' ORDER BY NE.SEQUENCIAL_NOTA_ENTRADA')
  end
  object Q_NF_Complementar: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT NE2.SEQUENCIAL_NOTA_ENTRADA, NE2.CODIGO_EMPRESA, NE2.NOTA_ENTRADA, NE2.SERIE, NE2.CODIGO_FORNECEDOR,'
      '       NE2.CODIGO_CLIENTE,'
      '       CASE WHEN NVL(C2.DEVOLUCAO, 0) <> 0 THEN NE2.CODIGO_CLIENTE ELSE NE2.CODIGO_FORNECEDOR END COD_CLI_FOR,'
      '       NVL(C2.DEVOLUCAO, 0) DEVOLUCAO'
      '  FROM DURNA_MAT.NOTA_ENTRADA NE'
      '  JOIN DURNA_MAT.NOTA_ENTRADA NE2 ON NE2.NOTA_COMPLEMENTO = NE.NOTA_ENTRADA AND NE2.SERIE_COMPLEMENTO = NE.SERIE'
      '  JOIN DURNA_MAT.CATEGORIA_NOTA_ENTRADA C2 ON C2.SEQUENCIAL_CATEGORIA_ENTRADA = NE2.SEQUENCIAL_CATEGORIA_ENTRADA'
      ' WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada AND NE.CODIGO_EMPRESA = :empresa'
      '   AND :cli_for = CASE WHEN :devolucao = 0 THEN NE2.CODIGO_FORNECEDOR ELSE NE2.CODIGO_CLIENTE END'
      ' ORDER BY NE2.SEQUENCIAL_NOTA_ENTRADA')
  end
  object Q_LoteValidade: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = Upd_LoteValidade
    SQL.Strings = (
      '/*PRG# 6775*/'
      'SELECT P.CODIGO_PRODUTO, P.DESCRICAO_FATURAMENTO DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, L.ID_LOTE_VALIDADE,'
      '       L.SEQUENCIAL_ITEM_ENTRADA, L.SEQUENCIAL_PRODUTO, L.QUANTIDADE, L.DATA_VALIDADE, L.NUMERO_LOTE_FABRICA,'
      '       L.DOCUMENTO, L.REFERENCIA, L.ID_ITEM_COMPRA, L.ID_DEVOLUCAO_CLIENTE_ITEM, L.ETIQUETA_IMPRESSA'
      '  FROM DURNA_MAT.LOTE_VALIDADE L'
      '  JOIN DURNA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO'
      '  LEFT JOIN DURNA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.UNIDADE_MEDIDA'
      ' WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA'
      '   AND NOT EXISTS (SELECT 1 FROM DURNA_MAT.LOTE_VALIDADE_TRANSFERENCIA T'
      '                    WHERE T.ID_LOTE_VALIDADE = L.ID_LOTE_VALIDADE'
      '                      AND T.SEQUENCIAL_ITEM_ENTRADA = L.SEQUENCIAL_ITEM_ENTRADA)'
      'UNION ALL'
      'SELECT P.CODIGO_PRODUTO, P.DESCRICAO_FATURAMENTO DESCRICAO, U.DESCRICAO DESCRICAO_UNIDADE_MEDIDA, L.ID_LOTE_VALIDADE,'
      '       NVL(L.SEQUENCIAL_ITEM_ENTRADA, T.SEQUENCIAL_ITEM_ENTRADA) SEQUENCIAL_ITEM_ENTRADA, L.SEQUENCIAL_PRODUTO,'
      '       T.QUANTIDADE, L.DATA_VALIDADE, L.NUMERO_LOTE_FABRICA, L.DOCUMENTO, L.REFERENCIA, L.ID_ITEM_COMPRA,'
      '       L.ID_DEVOLUCAO_CLIENTE_ITEM, L.ETIQUETA_IMPRESSA'
      '  FROM DURNA_MAT.LOTE_VALIDADE_TRANSFERENCIA T'
      '  JOIN DURNA_MAT.LOTE_VALIDADE L ON L.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE'
      '  JOIN DURNA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = L.SEQUENCIAL_PRODUTO'
      '  LEFT JOIN DURNA_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.UNIDADE_MEDIDA'
      ' WHERE T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA'
      ' ORDER BY 4')
  end
  object Upd_LoteValidade: TUpdateSQL
    ModifySQL.Strings = (
      '/*PRG# 6775*/'
      'UPDATE DURNA_MAT.LOTE_VALIDADE'
      '   SET SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO, QUANTIDADE = :QUANTIDADE, DATA_VALIDADE = :DATA_VALIDADE,'
      '       NUMERO_LOTE_FABRICA = :NUMERO_LOTE_FABRICA, DOCUMENTO = :DOCUMENTO, REFERENCIA = :REFERENCIA'
      ' WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE')
    InsertSQL.Strings = (
      '/*PRG# 6775*/'
      'INSERT INTO DURNA_MAT.LOTE_VALIDADE (ID_LOTE_VALIDADE, SEQUENCIAL_ITEM_ENTRADA, SEQUENCIAL_PRODUTO, QUANTIDADE,'
      '       DATA_VALIDADE, NUMERO_LOTE_FABRICA, DOCUMENTO, REFERENCIA)'
      'VALUES (:ID_LOTE_VALIDADE, :SEQUENCIAL_ITEM_ENTRADA, :SEQUENCIAL_PRODUTO, :QUANTIDADE, :DATA_VALIDADE,'
      '       :NUMERO_LOTE_FABRICA, :DOCUMENTO, :REFERENCIA)')
    DeleteSQL.Strings = (
      '/*PRG# 6775*/'
      'DELETE FROM DURNA_MAT.LOTE_VALIDADE WHERE ID_LOTE_VALIDADE = :OLD_ID_LOTE_VALIDADE')
  end
  object DS_LoteValidade: TDataSource
    DataSet = Q_LoteValidade
  end
  object Q_TotalLote: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      '/*PRG# 6775*/'
      'SELECT NVL(SUM(Q.QUANTIDADE), 0) QUANTIDADE'
      '  FROM (SELECT DURNA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(L.SEQUENCIAL_PRODUTO, L.QUANTIDADE) QUANTIDADE'
      '          FROM DURNA_MAT.LOTE_VALIDADE L'
      '         WHERE L.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA'
      '        UNION ALL'
      '        SELECT DURNA_VEN.PKG_CONTA_CORRENTE_PRODUTO.QUANTIDADE_CONVERTIDA(L.SEQUENCIAL_PRODUTO, T.QUANTIDADE) QUANTIDADE'
      '          FROM DURNA_MAT.LOTE_VALIDADE_TRANSFERENCIA T'
      '          JOIN DURNA_MAT.LOTE_VALIDADE L ON L.ID_LOTE_VALIDADE = T.ID_LOTE_VALIDADE'
      '         WHERE T.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA) Q')
  end
  object DS_TotalLote: TDataSource
    DataSet = Q_TotalLote
  end
  object Q_Bloqueado: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT DURNA.VERIFICA_BLOQUEIO(:CODIGO_MATERIAL, ''M'') BLOQUEADO FROM DUAL')
  end
  object StrProcCalculaPrevidencia: TStoredProc
    DatabaseName = 'Data_base'
    StoredProcName = 'DURNA_MAT.PKG_ITEM_ENTRADA.CALCULAR_IMPOSTOS_PREVIDENCIA'
  end
  object Q_Objeto_Custo_Empenho: TQuery
    DatabaseName = 'Data_Base'
    CachedUpdates = True
    UpdateObject = UPD_Objeto_Custo_Empenho
    SQL.Strings = (
      'SELECT /*PRG# 6775*/ O.*, E.DESCRICAO DESCRICAO_EMPENHO, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,'
      '       B.CODIGO_BEM, B.DESCRICAO DESCRICAO_BEM'
      '  FROM DURNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O'
      '  JOIN DURNA_GER.EMPENHO E ON E.CODIGO_EMPENHO = O.CODIGO_EMPENHO'
      '  LEFT JOIN DURNA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO'
      '  LEFT JOIN DURNA_FIS.BEM B ON B.ID_BEM = O.ID_BEM'
      ' WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA AND O.CODIGO_MATERIAL = :material'
      '   AND O.CODIGO_ALMOXARIFADO = :almoxarifado'
      ' ORDER BY O.ID_OBJETO_CUSTO_ITEM_ENTRADA')
  end
  object UPD_Objeto_Custo_Empenho: TUpdateSQL
  end
  object DS_Objeto_Custo_Empenho: TDataSource
    DataSet = Q_Objeto_Custo_Empenho
  end
  object Q_Total_Custo: TQuery
    DatabaseName = 'Data_Base'
    SQL.Strings = (
      'SELECT /*PRG# 6775*/ X.VALOR_DISTRIBUIDO, ROUND(X.VLR_BASE, 2) - X.VALOR_DISTRIBUIDO A_DISTRIBUIR,'
      '       X.VLR_BASE - X.VALOR_DISTRIBUIDO A_DISTRIBUIR_, X.VALOR_TOTAL, X.VALOR_MERCADORIA, X.VLR_AUX'
      '  FROM (SELECT NVL((SELECT SUM(O.VALOR) FROM DURNA_MAT.OBJETO_CUSTO_ITEM_ENTRADA O'
      '                    WHERE O.SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA AND O.CODIGO_MATERIAL = :MATERIAL), 0)'
      '               VALOR_DISTRIBUIDO,'
      '               NVL(I.VALOR_TOTAL, 0) VALOR_TOTAL, NVL(I.VALOR_MERCADORIA, 0) VALOR_MERCADORIA,'
      '               NVL(I.VALOR_TOTAL, 0) + NVL(I.DESPESAS_ACESSORIAS, 0) + NVL(I.VALOR_FRETE, 0)'
      '               - CASE WHEN NVL(N.DESCONTOS, 0) = 0 OR NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0 THEN 0'
      '                      WHEN NVL((SELECT SUM(X.VALOR_DESCONTO_ITEM) FROM DURNA_MAT.ITEM_ENTRADA X'
      '                                 WHERE X.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA'
      '                                   AND X.SEQUENCIAL_ITEM_ENTRADA <> I.SEQUENCIAL_ITEM_ENTRADA), 0)'
      '                           + NVL(:valor_desconto, 0) > 0 THEN 0'
      '                      ELSE ROUND(N.DESCONTOS * (NVL(I.VALOR_MERCADORIA, 0) * 100'
      '                                 / (NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0))) / 100, 2) END VLR_BASE,'
      '               CASE WHEN NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0) = 0 THEN 0'
      '                    ELSE NVL(N.DESCONTOS, 0) * 100 / (NVL(N.TOTAL_PRODUTOS, 0) + NVL(N.VALOR_SERVICO, 0)) END'
      '               VLR_AUX'
      '          FROM DURNA_MAT.ITEM_ENTRADA I'
      '          JOIN DURNA_MAT.NOTA_ENTRADA N ON N.SEQUENCIAL_NOTA_ENTRADA = I.SEQUENCIAL_NOTA_ENTRADA'
      '         WHERE I.SEQUENCIAL_NOTA_ENTRADA = :NOTA_ENTRADA AND I.CODIGO_MATERIAL = :MATERIAL'
      '         ORDER BY I.SEQUENCIAL_ITEM_ENTRADA'
      '         FETCH FIRST 1 ROWS ONLY) X')
  end
  object DS_Total_Custo: TDataSource
    DataSet = Q_Total_Custo
  end
  object Q_BaseCreditoCFOP: TQuery
    DatabaseName = 'Data_Base'
  end
  object qryDief: TQuery
    DatabaseName = 'Data_Base'
  end
  object dsDief: TDataSource
    DataSet = qryDief
  end
  object qryItemProcesso: TQuery
    DatabaseName = 'Data_Base'
  end
  object dsrItemProcesso: TDataSource
    DataSet = qryItemProcesso
  end
  inherited Panel_ToolBar: TPanel
    Width = 1156
    inherited Panel_TopToolBar: TPanel
      Width = 1156
      inherited ToolBar1: TToolBar
        Width = 1156
        inherited B_Novo: TSpeedButton
          Visible = False
        end
      end
    end
  end
  object Panel1: TPanel
    Left = 0
    Top = 37
    Width = 1156
    Height = 90
    BevelOuter = bvNone
    Align = alTop
    object Label1: TLabel
      Left = 8
      Top = 4
      Caption = 'Almoxarifado'
    end
    object DBEdit6: TDBEdit
      Left = 8
      Top = 20
      Width = 50
      Height = 21
      DataField = 'CODIGO_ALMOXARIFADO'
    end
    object b_almoxarifado: TSpeedButton
      Left = 60
      Top = 19
      Width = 23
      Height = 22
      Caption = '...'
    end
    object DBEdit7: TDBEdit
      Left = 86
      Top = 20
      Width = 260
      Height = 21
      DataField = 'NOME_ALMOXARIFADO'
      ReadOnly = True
      Color = clMenu
      TabStop = False
    end
    object GroupBox1: TGroupBox
      Left = 8
      Top = 44
      Width = 784
      Height = 44
      Caption = 'Material'
      object pnlCodigoMaterial: TPanel
        Left = 4
        Top = 14
        Width = 390
        Height = 26
        BevelOuter = bvNone
        object Label3: TLabel
          Left = 0
          Top = 4
          Caption = 'Código Material'
        end
        object DBEdit8: TDBEdit
          Left = 96
          Top = 0
          Width = 60
          Height = 21
          DataField = 'CODIGO_MATERIAL'
        end
        object b_fornecedor: TSpeedButton
          Left = 158
          Top = 0
          Width = 23
          Height = 22
          Caption = '...'
        end
        object DBEdit9: TDBEdit
          Left = 184
          Top = 0
          Width = 206
          Height = 21
          DataField = 'NOME_MATERIAL'
          ReadOnly = True
          Color = clMenu
          TabStop = False
        end
      end
      object pnlNotaSaida: TPanel
        Left = 396
        Top = 14
        Width = 170
        Height = 26
        BevelOuter = bvNone
        Visible = False
        object Label4: TLabel
          Left = 0
          Top = 4
          Caption = 'Nota Remessa'
        end
        object edtNotaRemessa: TDBEdit
          Left = 70
          Top = 0
          Width = 70
          Height = 21
          DataField = 'NOTA_REMESSA'
        end
        object btnNotaRemessa: TSpeedButton
          Left = 142
          Top = 0
          Width = 23
          Height = 22
          Caption = '...'
        end
      end
      object pnlFabricante: TPanel
        Left = 396
        Top = 14
        Width = 250
        Height = 26
        BevelOuter = bvNone
        object Label6: TLabel
          Left = 0
          Top = 4
          Caption = 'Código Fabricante'
        end
        object Edit1: TEdit
          Left = 108
          Top = 0
          Width = 142
          Height = 21
        end
      end
      object CheckBox1: TCheckBox
        Left = 660
        Top = 18
        Width = 110
        Height = 17
        Caption = 'Aplicação Direta'
      end
    end
  end
  object PageControl1: TPageControl
    Left = 0
    Top = 127
    Width = 1156
    Height = 440
    Align = alClient
    object TabSheet1: TTabSheet
      Caption = 'Entrada'
      object Panel5: TPanel
        Left = 0
        Top = 0
        Width = 1140
        Height = 92
        BevelOuter = bvNone
        Align = alTop
        object Label45: TLabel
          Left = 8
          Top = 4
          Caption = 'Quantidade Caixas / Peças'
        end
        object DBEdit19: TDBEdit
          Left = 8
          Top = 20
          Width = 70
          Height = 21
          DataField = 'QUANTIDADE_CAIXA'
        end
        object Label46: TLabel
          Left = 164
          Top = 4
          Caption = 'Quantidade Compra'
        end
        object DBEdit10: TDBEdit
          Left = 164
          Top = 20
          Width = 80
          Height = 21
          DataField = 'QUANTIDADE_CONVERSAO'
        end
        object DBLookupComboBox1: TDBLookupComboBox
          Left = 246
          Top = 20
          Width = 60
          Height = 21
          DataField = 'CODIGO_UNIDADE_MEDIDA'
          ListSource = DS_Unidade
          KeyField = 'CODIGO_UNIDADE_MEDIDA'
          ListField = 'CODIGO_UNIDADE_MEDIDA;DESCRICAO'
        end
        object Label47: TLabel
          Left = 318
          Top = 4
          Caption = 'Quantidade Estoque'
        end
        object DBEdit11: TDBEdit
          Left = 318
          Top = 20
          Width = 80
          Height = 21
          DataField = 'QUANTIDADE_UND'
        end
        object DBLookupComboBox2: TDBLookupComboBox
          Left = 400
          Top = 20
          Width = 60
          Height = 21
          DataField = 'UNIDADE_ENTRADA'
          ListSource = DS_UndEquivalente
          KeyField = 'CODIGO_UNIDADE_MEDIDA'
          ListField = 'CODIGO_UNIDADE_MEDIDA;DESCRICAO'
        end
        object Label48: TLabel
          Left = 472
          Top = 4
          Caption = 'Valor Unitário'
        end
        object DBEdit13: TDBEdit
          Left = 472
          Top = 20
          Width = 90
          Height = 21
          DataField = 'VALOR_UNITARIO_ITEM'
        end
        object Label49: TLabel
          Left = 574
          Top = 4
          Caption = 'Desconto'
        end
        object DBEdit15: TDBEdit
          Left = 574
          Top = 20
          Width = 70
          Height = 21
          DataField = 'VALOR_DESCONTO_ITEM'
        end
        object Label50: TLabel
          Left = 656
          Top = 4
          Caption = '%'
        end
        object DBEdit12: TDBEdit
          Left = 656
          Top = 20
          Width = 50
          Height = 21
          DataField = 'PERCENTUAL_DESCONTO_ITEM'
        end
        object Label51: TLabel
          Left = 8
          Top = 48
          Caption = 'Valor Total'
        end
        object DBEdit14: TDBEdit
          Left = 8
          Top = 64
          Width = 90
          Height = 21
          DataField = 'VALOR_MERCADORIA'
        end
        object Label52: TLabel
          Left = 184
          Top = 48
          Caption = 'Valor IPI'
        end
        object DBEdit16: TDBEdit
          Left = 110
          Top = 64
          Width = 80
          Height = 21
          DataField = 'VALOR_IPI'
        end
        object Label53: TLabel
          Left = 276
          Top = 48
          Caption = 'Valor Frete'
        end
        object DBEdit17: TDBEdit
          Left = 202
          Top = 64
          Width = 80
          Height = 21
          DataField = 'VALOR_FRETE'
        end
      end
      object GroupBox4: TGroupBox
        Left = 8
        Top = 96
        Width = 360
        Height = 166
        Caption = 'Estoque'
        object Label54: TLabel
          Left = 8
          Top = 16
          Caption = 'Desconto'
        end
        object DBEdit27: TDBEdit
          Left = 8
          Top = 32
          Width = 50
          Height = 21
          DataField = 'PERCENTUAL_DESCONTO'
        end
        object DBEdit28: TDBEdit
          Left = 62
          Top = 32
          Width = 80
          Height = 21
          DataField = 'VALOR_DESCONTO'
        end
        object Label55: TLabel
          Left = 160
          Top = 16
          Caption = 'Acréscimo'
        end
        object DBEdit29: TDBEdit
          Left = 160
          Top = 32
          Width = 50
          Height = 21
          DataField = 'PERCENTUAL_ACRESCIMO'
        end
        object DBEdit30: TDBEdit
          Left = 214
          Top = 32
          Width = 80
          Height = 21
          DataField = 'VALOR_ACRESCIMO'
        end
        object cbIcms: TDBCheckBox
          Left = 8
          Top = 60
          Width = 70
          Height = 17
          Caption = 'ICMS(-)'
          DataField = 'CREDITA_ICMS'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
        object cbIpi: TDBCheckBox
          Left = 84
          Top = 60
          Width = 70
          Height = 17
          Caption = 'IPI(+)'
          DataField = 'CREDITA_IPI'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
        object cbPis: TDBCheckBox
          Left = 160
          Top = 60
          Width = 70
          Height = 17
          Caption = 'PIS(-)'
          DataField = 'CREDITA_PIS'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
        object cbCofins: TDBCheckBox
          Left = 236
          Top = 60
          Width = 80
          Height = 17
          Caption = 'COFINS(-)'
          DataField = 'CREDITA_COFINS'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
        object CBICMSST: TDBCheckBox
          Left = 8
          Top = 82
          Width = 90
          Height = 17
          Caption = 'ICMS ST(+)'
          DataField = 'CREDITA_ICMS_ST'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
        object cbxDifAliquota: TDBCheckBox
          Left = 100
          Top = 82
          Width = 70
          Height = 17
          Caption = 'DIF(+)'
          DataField = 'CREDITA_DIFERENCIAL_ALIQUOTA'
          ValueChecked = '1'
          ValueUnchecked = '0'
        end
        object Label56: TLabel
          Left = 8
          Top = 116
          Caption = 'Custo Médio Unitário'
        end
        object DBEdit31: TDBEdit
          Left = 134
          Top = 113
          Width = 100
          Height = 21
          DataField = 'VALOR_UNITARIO'
          Enabled = False
        end
      end
      object GroupBox5: TGroupBox
        Left = 376
        Top = 96
        Width = 756
        Height = 300
        Caption = 'Tributação'
        object Label57: TLabel
          Left = 8
          Top = 16
          Caption = 'CFOP'
        end
        object DBEdit22: TDBEdit
          Left = 8
          Top = 32
          Width = 50
          Height = 21
          DataField = 'CODIGO_NATUREZA_OPERACAO'
        end
        object b_cfop: TSpeedButton
          Left = 60
          Top = 31
          Width = 23
          Height = 22
          Caption = '...'
        end
        object DBText7: TDBText
          Left = 88
          Top = 36
          Width = 200
          Height = 17
          DataField = 'DESCRICAO_NATUREZA_OPERACAO'
        end
        object Label58: TLabel
          Left = 300
          Top = 16
          Caption = 'NCM'
        end
        object DBEdit24: TDBEdit
          Left = 300
          Top = 32
          Width = 90
          Height = 21
          DataField = 'NCM_ITEM'
        end
        object PageControl2: TPageControl
          Left = 8
          Top = 60
          Width = 740
          Height = 232
          object TabICMS: TTabSheet
            Caption = 'ICMS'
            object Label7: TLabel
              Left = 8
              Top = 4
              Caption = 'Situação Tributária'
            end
            object DBEdit23: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataField = 'CODIGO_SITUACAO_TRIBUTARIA'
            end
            object b_STributaria: TSpeedButton
              Left = 60
              Top = 19
              Width = 23
              Height = 22
              Caption = '...'
            end
            object DBText1: TDBText
              Left = 88
              Top = 24
              Width = 400
              Height = 17
              DataField = 'DESCRICAO_SITUACAO_TRIBUTARIA'
            end
            object Label5: TLabel
              Left = 8
              Top = 48
              Caption = 'Base Cálculo'
            end
            object DBEdit4: TDBEdit
              Left = 8
              Top = 64
              Width = 90
              Height = 21
              DataField = 'BASE_CALCULO_ICMS'
            end
            object chkLiberadaBaseICMS: TDBCheckBox
              Left = 8
              Top = 88
              Width = 80
              Height = 17
              Caption = 'Liberada'
              DataField = 'TRIBUTACAO_ALTERADA_MANUAL'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
            object Label24: TLabel
              Left = 110
              Top = 48
              Caption = 'Alíquota'
            end
            object DBEdit18: TDBEdit
              Left = 110
              Top = 64
              Width = 60
              Height = 21
              DataField = 'ICMS'
            end
            object Label25: TLabel
              Left = 172
              Top = 68
              Caption = '%'
            end
            object Label8: TLabel
              Left = 190
              Top = 48
              Caption = 'Redução'
            end
            object DBEdit20: TDBEdit
              Left = 190
              Top = 64
              Width = 60
              Height = 21
              DataField = 'REDUCAO_ICMS'
            end
            object Label12: TLabel
              Left = 262
              Top = 48
              Caption = 'Valor Imposto'
            end
            object DBEdit5: TDBEdit
              Left = 262
              Top = 64
              Width = 90
              Height = 21
              DataField = 'VALOR_ICMS_NFE'
            end
            object chkLiberadoICMS: TDBCheckBox
              Left = 262
              Top = 88
              Width = 80
              Height = 17
              Caption = 'Liberado'
              DataField = 'LIBERADO_VALOR_ICMS_NFE'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
            object Label9: TLabel
              Left = 364
              Top = 48
              Caption = 'ICMS Diferido %'
            end
            object edtIcmsDiferido: TDBEdit
              Left = 364
              Top = 64
              Width = 70
              Height = 21
              DataField = 'ICMS_DIFERIDO'
            end
            object Label10: TLabel
              Left = 460
              Top = 48
              Caption = 'ICMS Destacado NF-e'
            end
            object Edt_ValorIcmsDestacadoNfe: TDBEdit
              Left = 460
              Top = 64
              Width = 90
              Height = 21
              DataField = 'VALOR_ICMS_DESTACADO_NFE'
            end
            object Label11: TLabel
              Left = 8
              Top = 112
              Caption = 'Alíq. Desoneração'
            end
            object DBEdit25: TDBEdit
              Left = 8
              Top = 128
              Width = 70
              Height = 21
              DataField = 'ALIQUOTA_DESONERACAO'
            end
            object Label13: TLabel
              Left = 116
              Top = 112
              Caption = 'Valor Desoneração'
            end
            object DBEdit26: TDBEdit
              Left = 116
              Top = 128
              Width = 90
              Height = 21
              DataField = 'VALOR_DESONERACAO'
            end
            object chkLiberadaValorDesoneracao: TDBCheckBox
              Left = 116
              Top = 152
              Width = 80
              Height = 17
              Caption = 'Liberado'
              DataField = 'LIBERA_VALOR_DESONERACAO'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
            object Label14: TLabel
              Left = 226
              Top = 112
              Caption = 'Alíq. Interna'
            end
            object DBEdit37: TDBEdit
              Left = 226
              Top = 128
              Width = 60
              Height = 21
              DataField = 'ALIQUOTA_ICMS_INTERNO'
            end
            object Label15: TLabel
              Left = 310
              Top = 112
              Caption = 'Alíq. Origem'
            end
            object Edt_AliquotaEstadoOrigem: TDBEdit
              Left = 310
              Top = 128
              Width = 60
              Height = 21
              DataField = 'ALIQUOTA_ESTADO_ORIGEM'
            end
            object Label16: TLabel
              Left = 382
              Top = 112
              Caption = 'Diferencial'
            end
            object DBEdit45: TDBEdit
              Left = 382
              Top = 128
              Width = 60
              Height = 21
              DataField = 'DIFERENCIAL_ALIQUOTA'
            end
            object Label17: TLabel
              Left = 454
              Top = 112
              Caption = 'Base Diferencial'
            end
            object DBEditbasedif: TDBEdit
              Left = 454
              Top = 128
              Width = 90
              Height = 21
              DataField = 'BASE_DIFERENCIAL_ALIQUOTA'
            end
            object chkliberadifaliq: TDBCheckBox
              Left = 454
              Top = 152
              Width = 80
              Height = 17
              Caption = 'Liberada'
              DataField = 'LIBERA_BASE_DIF_ALIQUOTA'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
            object Label18: TLabel
              Left = 556
              Top = 112
              Caption = 'Valor Diferencial'
            end
            object Edt_ValorDiferencialAliquota: TDBEdit
              Left = 556
              Top = 128
              Width = 90
              Height = 21
              DataField = 'VALOR_DIFERENCIAL_ALIQUOTA'
            end
            object chkBasePauta: TCheckBox
              Left = 8
              Top = 176
              Width = 200
              Height = 17
              Caption = 'Base ICMS Calculada com Pauta'
              Enabled = False
              Visible = False
            end
          end
          object TbS_TributacaoMonofasica: TTabSheet
            Caption = 'Tributação Monofásica'
            object GB_SujeitoRetencao: TGroupBox
              Left = 8
              Top = 4
              Width = 380
              Height = 150
              Caption = 'ICMS Sujeito a Retenção'
              object Label19: TLabel
                Left = 8
                Top = 16
                Caption = 'Quantidade Base'
              end
              object BEdt_qBCMonoReten: TDBEdit
                Left = 8
                Top = 32
                Width = 90
                Height = 21
                DataField = 'QBCMONORETEN'
              end
              object CkB_Libera_qBCMonoReten: TDBCheckBox
                Left = 8
                Top = 56
                Width = 80
                Height = 17
                Caption = 'Liberado'
                DataField = 'LIBERA_QBCMONORETEN'
                ValueChecked = '1'
                ValueUnchecked = '0'
              end
              object Label20: TLabel
                Left = 110
                Top = 16
                Caption = 'Ad rem'
              end
              object BEdt_adRemICMSReten: TDBEdit
                Left = 110
                Top = 32
                Width = 80
                Height = 21
                DataField = 'ADREMICMSRETEN'
              end
              object Label21: TLabel
                Left = 202
                Top = 16
                Caption = 'Valor ICMS'
              end
              object Edt_vICMSMonoReten: TDBEdit
                Left = 202
                Top = 32
                Width = 90
                Height = 21
                DataField = 'VICMSMONORETEN'
              end
              object CkB_LiberavICMSMonoReten: TDBCheckBox
                Left = 202
                Top = 56
                Width = 80
                Height = 17
                Caption = 'Liberado'
                DataField = 'LIBERA_VICMSMONORETEN'
                ValueChecked = '1'
                ValueUnchecked = '0'
              end
              object Label22: TLabel
                Left = 304
                Top = 16
                Caption = '% Destino'
              end
              object Edt_PercentualDestino: TDBEdit
                Left = 304
                Top = 32
                Width = 60
                Height = 21
                DataField = 'PERCENTUAL_DESTINO'
              end
              object RdG_MotivoReducaoAdRem: TDBRadioGroup
                Left = 8
                Top = 80
                Width = 364
                Height = 64
                Caption = 'Motivo da Redução do Ad rem'
                DataField = 'MOTREDADREM'
                Items.Strings = (
                  'Transporte coletivo de passageiros'
                  'Outros'
                  'Sem redução')
              end
            end
            object GB_RetidoAnteriormente: TGroupBox
              Left = 396
              Top = 4
              Width = 330
              Height = 84
              Caption = 'ICMS Retido Anteriormente'
              object Label23: TLabel
                Left = 8
                Top = 16
                Caption = 'Quantidade Base'
              end
              object Edt_qBCMonoRet: TDBEdit
                Left = 8
                Top = 32
                Width = 90
                Height = 21
                DataField = 'QBCMONORET'
              end
              object CkB_LiberaqBCMonoRet: TDBCheckBox
                Left = 8
                Top = 56
                Width = 80
                Height = 17
                Caption = 'Liberado'
                DataField = 'LIBERA_QBCMONORET'
                ValueChecked = '1'
                ValueUnchecked = '0'
              end
              object Label26: TLabel
                Left = 110
                Top = 16
                Caption = 'Ad rem'
              end
              object Edt_adRemICMSRet: TDBEdit
                Left = 110
                Top = 32
                Width = 80
                Height = 21
                DataField = 'ADREMICMSRET'
              end
              object Label27: TLabel
                Left = 202
                Top = 16
                Caption = 'Valor ICMS'
              end
              object Edt_vICMSMonoRet: TDBEdit
                Left = 202
                Top = 32
                Width = 90
                Height = 21
                DataField = 'VICMSMONORET'
              end
              object CkB_LiberavICMSMonoRet: TDBCheckBox
                Left = 202
                Top = 56
                Width = 80
                Height = 17
                Caption = 'Liberado'
                DataField = 'LIBERA_VICMSMONORET'
                ValueChecked = '1'
                ValueUnchecked = '0'
              end
            end
          end
          object TabICMSST: TTabSheet
            Caption = 'ICMS ST'
            object GBAproveitamentoCreditoICMSST: TGroupBox
              Left = 8
              Top = 4
              Width = 440
              Height = 64
              Caption = 'Com Aproveitamento de Crédito'
              object LblDbEdtBaseCalculoAproveitamentoICMSST: TLabel
                Left = 8
                Top = 14
                Caption = 'Base Cálculo'
              end
              object DbEdtBaseCalculoAproveitamentoICMSST: TDBEdit
                Left = 8
                Top = 30
                Width = 90
                Height = 21
                DataField = 'BASE_CALCULO_ICMS_ST'
              end
              object LblDbEdtAliquotaAproveitamentoICMSST: TLabel
                Left = 110
                Top = 14
                Caption = 'Alíquota'
              end
              object DbEdtAliquotaAproveitamentoICMSST: TDBEdit
                Left = 110
                Top = 30
                Width = 60
                Height = 21
                DataField = 'ALIQUOTA_ICMS_ST'
              end
              object LblDbEdtAliquotaRedAproveitamentoICMSST: TLabel
                Left = 182
                Top = 14
                Caption = 'Redução'
              end
              object DbEdtAliquotaRedAproveitamentoICMSST: TDBEdit
                Left = 182
                Top = 30
                Width = 60
                Height = 21
                DataField = 'ALIQUOTA_REDUCAO_ICMS_ST'
              end
              object LblDbEdtValorAproveitamentoICMSST: TLabel
                Left = 254
                Top = 14
                Caption = 'Valor'
              end
              object DbEdtValorAproveitamentoICMSST: TDBEdit
                Left = 254
                Top = 30
                Width = 90
                Height = 21
                DataField = 'VALOR_ICMS_ST'
              end
            end
            object GBSemAproveitamentoCreditoICMSST: TGroupBox
              Left = 8
              Top = 72
              Width = 620
              Height = 64
              Caption = 'Sem Aproveitamento de Crédito'
              object Label28: TLabel
                Left = 8
                Top = 14
                Caption = 'Formato'
              end
              object DBLCBFormatoICMSST: TDBLookupComboBox
                Left = 8
                Top = 30
                Width = 180
                Height = 21
                DataField = 'FORMATO_ICMS_ST_RETIDO'
                ListSource = DS_FormatoICMSSTRetido
                KeyField = 'CODIGO'
                ListField = 'DESCRICAO'
              end
              object LblDbEdtBaseCalculoSAproveitamentoICMSST: TLabel
                Left = 200
                Top = 14
                Caption = 'Base Cálculo'
              end
              object DbEdtBaseCalculoSAproveitamentoICMSST: TDBEdit
                Left = 200
                Top = 30
                Width = 90
                Height = 21
                DataField = 'BASE_CALCULO_ICMS_ST_RETIDO'
              end
              object LblDbEdtAliquotaSAproveitamentoICMSST: TLabel
                Left = 302
                Top = 14
                Caption = 'Alíquota'
              end
              object DbEdtAliquotaSAproveitamentoICMSST: TDBEdit
                Left = 302
                Top = 30
                Width = 60
                Height = 21
                DataField = 'ALIQUOTA_ICMS_ST_RETIDO'
              end
              object LblDbEdtAliquotaRedSAproveitamentoICMSST: TLabel
                Left = 374
                Top = 14
                Caption = 'Redução'
              end
              object DbEdtAliquotaRedSAproveitamentoICMSST: TDBEdit
                Left = 374
                Top = 30
                Width = 60
                Height = 21
                DataField = 'ALIQUOTA_RED_ICMS_ST_RETIDO'
              end
              object LblDbEdtValorSAproveitamentoICMSST: TLabel
                Left = 446
                Top = 14
                Caption = 'Valor'
              end
              object DbEdtValorSAproveitamentoICMSST: TDBEdit
                Left = 446
                Top = 30
                Width = 90
                Height = 21
                DataField = 'VALOR_ICMS_ST'
              end
            end
            object Label29: TLabel
              Left = 8
              Top = 140
              Caption = 'Anulação Proporcional'
            end
            object DBEdtANULACAO_PROPORCIONAL: TDBEdit
              Left = 8
              Top = 156
              Width = 70
              Height = 21
              DataField = 'ANULACAO_PROPORCIONAL'
            end
            object chkBaseSTPauta: TCheckBox
              Left = 100
              Top = 158
              Width = 200
              Height = 17
              Caption = 'Base ICMS ST Calculada com Pauta'
              Enabled = False
              Visible = False
            end
            object pnlDief: TPanel
              Left = 320
              Top = 140
              Width = 300
              Height = 40
              BevelOuter = bvNone
              object Label30: TLabel
                Left = 0
                Top = 0
                Caption = 'Operação DIEF'
              end
              object lkpcb_Dief: TDBLookupComboBox
                Left = 0
                Top = 16
                Width = 290
                Height = 21
                DataField = 'OPERACAO_ST_DIEF'
                ListSource = dsDief
                KeyField = 'CODIGO'
                ListField = 'DESCRITIVO'
              end
            end
          end
          object TabIPI: TTabSheet
            Caption = 'IPI'
            object Label31: TLabel
              Left = 8
              Top = 4
              Caption = 'Situação Tributária'
            end
            object DBEdit38: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataField = 'SITUACAO_TRIBUTARIA_IPI'
            end
            object SpeedButton11: TSpeedButton
              Left = 60
              Top = 19
              Width = 23
              Height = 22
              Caption = '...'
            end
            object DBText2: TDBText
              Left = 88
              Top = 24
              Width = 400
              Height = 17
              DataField = 'DESCRICAO_SITUACAO_IPI'
            end
            object LblDBEdit47: TLabel
              Left = 8
              Top = 48
              Caption = 'Base Cálculo'
            end
            object DBEdit47: TDBEdit
              Left = 8
              Top = 64
              Width = 90
              Height = 21
              DataField = 'BASE_CALCULO_IPI'
            end
            object LblDBEdit21: TLabel
              Left = 110
              Top = 48
              Caption = 'Alíquota'
            end
            object DBEdit21: TDBEdit
              Left = 110
              Top = 64
              Width = 60
              Height = 21
              DataField = 'IPI'
            end
            object LblDBEdit48: TLabel
              Left = 182
              Top = 48
              Caption = 'Valor'
            end
            object DBEdit48: TDBEdit
              Left = 182
              Top = 64
              Width = 90
              Height = 21
              DataField = 'VALOR_IPI_NFE'
            end
            object chkLiberadoIPI: TDBCheckBox
              Left = 182
              Top = 88
              Width = 80
              Height = 17
              Caption = 'Liberado'
              DataField = 'LIBERADO_VALOR_IPI_NFE'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
          end
          object TabPisCofins: TTabSheet
            Caption = 'PIS/COFINS'
            object Label35: TLabel
              Left = 8
              Top = 4
              Caption = 'Situação Tributária'
            end
            object DBEdit51: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataField = 'SITUACAO_TRIBUTARIA_PIS'
            end
            object b_sit_pis_cofins: TSpeedButton
              Left = 60
              Top = 19
              Width = 23
              Height = 22
              Caption = '...'
            end
            object DBText3: TDBText
              Left = 88
              Top = 24
              Width = 400
              Height = 17
              DataField = 'DESCRICAO_SITUACAO_PIS_COFINS'
            end
            object Label36: TLabel
              Left = 8
              Top = 48
              Caption = 'Base Crédito'
            end
            object DBEdit49: TDBEdit
              Left = 8
              Top = 64
              Width = 50
              Height = 21
              DataField = 'CODIGO_BASE_CREDITO'
            end
            object b_base_credito: TSpeedButton
              Left = 60
              Top = 63
              Width = 23
              Height = 22
              Caption = '...'
            end
            object DBText14: TDBText
              Left = 88
              Top = 68
              Width = 400
              Height = 17
              DataField = 'DESCRICAO_BASE_CREDITO'
            end
            object Label37: TLabel
              Left = 8
              Top = 92
              Caption = 'Tipo Crédito'
            end
            object DBEdit50: TDBEdit
              Left = 8
              Top = 108
              Width = 50
              Height = 21
              DataField = 'CODIGO_TIPO_CREDITO'
            end
            object b_tipo_credito: TSpeedButton
              Left = 60
              Top = 107
              Width = 23
              Height = 22
              Caption = '...'
            end
            object DBText15: TDBText
              Left = 88
              Top = 112
              Width = 400
              Height = 17
              DataField = 'DESCRICAO_TIPO_CREDITO'
            end
            object LblDBEdit52: TLabel
              Left = 8
              Top = 136
              Caption = 'Base Cálculo'
            end
            object DBEdit52: TDBEdit
              Left = 8
              Top = 152
              Width = 90
              Height = 21
              DataField = 'BASE_CALCULO_PIS'
            end
            object LblDBEdit53: TLabel
              Left = 110
              Top = 136
              Caption = 'Alíq. PIS'
            end
            object DBEdit53: TDBEdit
              Left = 110
              Top = 152
              Width = 60
              Height = 21
              DataField = 'ALIQUOTA_PERCENTUAL_PIS'
            end
            object LblDBEdit56: TLabel
              Left = 182
              Top = 136
              Caption = 'Valor PIS'
            end
            object DBEdit56: TDBEdit
              Left = 182
              Top = 152
              Width = 90
              Height = 21
              DataField = 'VALOR_PIS_NFE'
            end
            object LblDBEdit55: TLabel
              Left = 284
              Top = 136
              Caption = 'Base COFINS'
            end
            object DBEdit55: TDBEdit
              Left = 284
              Top = 152
              Width = 90
              Height = 21
              DataField = 'BASE_CALCULO_COFINS'
            end
            object LblDBEdit54: TLabel
              Left = 386
              Top = 136
              Caption = 'Alíq. COFINS'
            end
            object DBEdit54: TDBEdit
              Left = 386
              Top = 152
              Width = 60
              Height = 21
              DataField = 'ALIQUOTA_PERCENTUAL_COFINS'
            end
            object LblDBEdit57: TLabel
              Left = 458
              Top = 136
              Caption = 'Valor COFINS'
            end
            object DBEdit57: TDBEdit
              Left = 458
              Top = 152
              Width = 90
              Height = 21
              DataField = 'VALOR_COFINS_NFE'
            end
            object LblDBEdit61: TLabel
              Left = 560
              Top = 136
              Caption = 'Crédito Presumido'
            end
            object DBEdit61: TDBEdit
              Left = 560
              Top = 152
              Width = 90
              Height = 21
              DataField = 'CREDITO_PRESUMIDO_PIS_COFINS'
            end
            object chkLiberadoPIS: TDBCheckBox
              Left = 182
              Top = 176
              Width = 80
              Height = 17
              Caption = 'Liberado'
              DataField = 'LIBERADO_VALOR_PIS_NFE'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
            object chkLiberadoCOFINS: TDBCheckBox
              Left = 448
              Top = 176
              Width = 80
              Height = 17
              Caption = 'Liberado'
              DataField = 'LIBERADO_VALOR_COFINS_NFE'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
          end
          object TabISS: TTabSheet
            Caption = 'ISS'
            object LblDBEdit58: TLabel
              Left = 8
              Top = 4
              Caption = 'Base Cálculo'
            end
            object DBEdit58: TDBEdit
              Left = 8
              Top = 20
              Width = 90
              Height = 21
              DataField = 'BASE_CALCULO_ISS'
            end
            object LblDBEdit59: TLabel
              Left = 110
              Top = 4
              Caption = 'Alíquota'
            end
            object DBEdit59: TDBEdit
              Left = 110
              Top = 20
              Width = 60
              Height = 21
              DataField = 'ALIQUOTA_ISS'
            end
            object LblDBEdit60: TLabel
              Left = 182
              Top = 4
              Caption = 'Valor'
            end
            object DBEdit60: TDBEdit
              Left = 182
              Top = 20
              Width = 90
              Height = 21
              DataField = 'VALOR_ISS'
            end
            object chkLiberadoISS: TDBCheckBox
              Left = 182
              Top = 44
              Width = 80
              Height = 17
              Caption = 'Liberado'
              DataField = 'LIBERADO_VALOR_ISS'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
          end
          object TabIVA: TTabSheet
            Caption = 'IVA'
            TabVisible = False
            object Label38: TLabel
              Left = 8
              Top = 4
              Caption = 'Rubro'
            end
            object DBEditRubro: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataField = 'CODIGO_SITUACAO_TRIBUTARIA'
            end
            object B_Rubro: TSpeedButton
              Left = 60
              Top = 19
              Width = 23
              Height = 22
              Caption = '...'
            end
            object DBText20: TDBText
              Left = 88
              Top = 24
              Width = 400
              Height = 17
              DataField = 'DESCRICAO_SITUACAO_TRIBUTARIA'
            end
            object LblDBEditBaseIVA: TLabel
              Left = 8
              Top = 48
              Caption = 'Base IVA'
            end
            object DBEditBaseIVA: TDBEdit
              Left = 8
              Top = 64
              Width = 90
              Height = 21
              DataField = 'BASE_CALCULO_ICMS'
            end
            object LblDBEditAliquotaIVA: TLabel
              Left = 110
              Top = 48
              Caption = 'Alíquota IVA'
            end
            object DBEditAliquotaIVA: TDBEdit
              Left = 110
              Top = 64
              Width = 60
              Height = 21
              DataField = 'ICMS'
            end
            object LblDBEditImpostoIVA: TLabel
              Left = 182
              Top = 48
              Caption = 'Impuesto IVA'
            end
            object DBEditImpostoIVA: TDBEdit
              Left = 182
              Top = 64
              Width = 90
              Height = 21
              DataField = 'VALOR_ICMS_NFE'
            end
            object LblDBEditInciso: TLabel
              Left = 284
              Top = 48
              Caption = 'Inciso'
            end
            object DBEditInciso: TDBEdit
              Left = 284
              Top = 64
              Width = 60
              Height = 21
              DataField = 'IVA_INCISO'
            end
            object LblDBEditCasilla: TLabel
              Left = 356
              Top = 48
              Caption = 'Casilla'
            end
            object DBEditCasilla: TDBEdit
              Left = 356
              Top = 64
              Width = 60
              Height = 21
              DataField = 'IVA_CAIXA'
            end
          end
          object tbDifal: TTabSheet
            Caption = 'DIFAL'
            object LbledtDifaBaseCalcUFTermino: TLabel
              Left = 8
              Top = 4
              Caption = 'Base UF Término'
            end
            object edtDifaBaseCalcUFTermino: TDBEdit
              Left = 8
              Top = 20
              Width = 90
              Height = 21
              DataField = 'DIFAL_BASE_ICMS_DESTINO'
            end
            object LbledtDifaAliquotaUFTermino: TLabel
              Left = 110
              Top = 4
              Caption = 'Alíq. UF Término'
            end
            object edtDifaAliquotaUFTermino: TDBEdit
              Left = 110
              Top = 20
              Width = 60
              Height = 21
              DataField = 'DIFAL_ALIQUOTA_ICMS_DESTINO'
            end
            object LbledtDifaAliquotaReducao: TLabel
              Left = 212
              Top = 4
              Caption = 'Alíq. Redução'
            end
            object edtDifaAliquotaReducao: TDBEdit
              Left = 212
              Top = 20
              Width = 60
              Height = 21
              DataField = 'DIFAL_ALIQUOTA_REDUCAO_DESTINO'
            end
            object LbledtDifaAliquotaInterestadual: TLabel
              Left = 296
              Top = 4
              Caption = 'Alíq. Interestadual'
            end
            object edtDifaAliquotaInterestadual: TDBEdit
              Left = 296
              Top = 20
              Width = 60
              Height = 21
              DataField = 'DIFAL_ALIQUOTA_INTERESTADUAL'
            end
            object LbledtDifaPercentualPartilha: TLabel
              Left = 416
              Top = 4
              Caption = '% Partilha'
            end
            object edtDifaPercentualPartilha: TDBEdit
              Left = 416
              Top = 20
              Width = 60
              Height = 21
              DataField = 'DIFAL_PERCENTUAL_PARTILHA'
            end
            object LbledtDifaPercentualPobreza: TLabel
              Left = 8
              Top = 48
              Caption = '% Pobreza'
            end
            object edtDifaPercentualPobreza: TDBEdit
              Left = 8
              Top = 64
              Width = 60
              Height = 21
              DataField = 'DIFAL_PERCENTUAL_POBREZA'
            end
            object LbledtDifaValorIcmsDestino: TLabel
              Left = 80
              Top = 48
              Caption = 'Valor UF Término'
            end
            object edtDifaValorIcmsDestino: TDBEdit
              Left = 80
              Top = 64
              Width = 90
              Height = 21
              DataField = 'DIFAL_VALOR_ICMS_DESTINO'
            end
            object LbledtDifaValorIcmsInicio: TLabel
              Left = 212
              Top = 48
              Caption = 'Valor UF Início'
            end
            object edtDifaValorIcmsInicio: TDBEdit
              Left = 182
              Top = 64
              Width = 90
              Height = 21
              DataField = 'DIFAL_VALOR_ICMS_INICIO'
            end
            object LbledtDifaValorCombatePobreza: TLabel
              Left = 326
              Top = 48
              Caption = 'Valor Combate Pobreza'
            end
            object edtDifaValorCombatePobreza: TDBEdit
              Left = 284
              Top = 64
              Width = 90
              Height = 21
              DataField = 'DIFAL_VALOR_COMBATE_POBREZA'
            end
            object btnCalculoDifal: TButton
              Left = 8
              Top = 96
              Width = 75
              Height = 25
              Caption = 'Calcular'
            end
          end
          object TabPrevidencia: TTabSheet
            Caption = 'Previdência'
            object chkPossuiContribuicao: TDBCheckBox
              Left = 8
              Top = 4
              Width = 300
              Height = 17
              Caption = 'Possui Retenção da Contribuição Previdenciária'
              DataField = 'PREV_POSSUI_CONTRIBUICAO'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
            object pnlPrevClient: TPanel
              Left = 8
              Top = 24
              Width = 720
              Height = 48
              BevelOuter = bvNone
              object Label39: TLabel
                Left = 0
                Top = 0
                Caption = 'Tipo Imposto'
              end
              object edtTipoImposto: TDBEdit
                Tag = 1
                Left = 0
                Top = 16
                Width = 50
                Height = 21
                DataField = 'CODIGO_TIPO_IMPOSTO'
              end
              object btnTipoImposto: TSpeedButton
                Tag = 1
                Left = 52
                Top = 15
                Width = 23
                Height = 22
                Caption = '...'
              end
              object DBText4: TDBText
                Left = 80
                Top = 20
                Width = 250
                Height = 17
                DataField = 'DESCRICAO_TIPO_IMPOSTO'
              end
              object Label40: TLabel
                Left = 340
                Top = 0
                Caption = 'Tipo Serviço'
              end
              object edtTipoServico: TDBEdit
                Tag = 1
                Left = 340
                Top = 16
                Width = 70
                Height = 21
                DataField = 'CODIGO_TIPO_SERVICO'
              end
              object btnTipoServico: TSpeedButton
                Tag = 1
                Left = 412
                Top = 15
                Width = 23
                Height = 22
                Caption = '...'
              end
              object DBText5: TDBText
                Left = 440
                Top = 20
                Width = 270
                Height = 17
                DataField = 'DESCRICAO_TIPO_SERVICO'
              end
            end
            object pgcPrevidencia: TPageControl
              Left = 8
              Top = 76
              Width = 720
              Height = 110
              object tbPrincipal: TTabSheet
                Caption = 'Retenção Principal'
                object LbledtPrevBaseCalculo: TLabel
                  Left = 8
                  Top = 4
                  Caption = 'Base Cálculo'
                end
                object edtPrevBaseCalculo: TDBEdit
                  Tag = 1
                  Left = 8
                  Top = 20
                  Width = 80
                  Height = 21
                  DataField = 'PREV_BASE_CALCULO'
                end
                object LbledtPrincipalAliq: TLabel
                  Left = 100
                  Top = 4
                  Caption = 'Alíquota'
                end
                object edtPrincipalAliq: TDBEdit
                  Left = 100
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'PREV_ALIQUOTA'
                end
                object LbledtPrincipalRetApurada: TLabel
                  Left = 172
                  Top = 4
                  Caption = 'Retenção Apurada (+)'
                end
                object edtPrincipalRetApurada: TDBEdit
                  Left = 172
                  Top = 20
                  Width = 80
                  Height = 21
                  DataField = 'PREV_RETENCAO_PRINCIPAL'
                end
                object LbledtPrincipalSub: TLabel
                  Left = 298
                  Top = 4
                  Caption = 'Subcontratados (-)'
                end
                object edtPrincipalSub: TDBEdit
                  Tag = 1
                  Left = 298
                  Top = 20
                  Width = 80
                  Height = 21
                  DataField = 'PREV_RETENCAO_SUBCONTRATADO'
                end
                object LbledtPrincipalRetido: TLabel
                  Left = 412
                  Top = 4
                  Caption = 'Processos (-)'
                end
                object edtPrincipalRetido: TDBEdit
                  Left = 412
                  Top = 20
                  Width = 80
                  Height = 21
                  DataField = 'PREV_VALOR_PROCESSO_PRINCIPAL'
                end
                object LbledtPrincipalTotal: TLabel
                  Left = 504
                  Top = 4
                  Caption = 'Total'
                end
                object edtPrincipalTotal: TDBEdit
                  Left = 504
                  Top = 20
                  Width = 80
                  Height = 21
                  DataField = 'PREV_TOTAL_PRINCIPAL'
                end
                object chkLiberaRetencaoPrincipal: TDBCheckBox
                  Left = 172
                  Top = 48
                  Width = 80
                  Height = 17
                  Caption = 'Liberada'
                  DataField = 'LIBERA_RETENCAO_PRINCIPAL'
                  ValueChecked = '1'
                  ValueUnchecked = '0'
                end
                object lblPrevProcessoPrincipal: TLabel
                  Tag = 1
                  Left = 448
                  Top = 52
                  Caption = 'Detalhes'
                end
              end
              object tbAdicional: TTabSheet
                Caption = 'Retenção Adicional'
                object Lbledt15Anos: TLabel
                  Left = 8
                  Top = 4
                  Caption = 'Base 15 Anos'
                end
                object edt15Anos: TDBEdit
                  Tag = 1
                  Left = 8
                  Top = 20
                  Width = 70
                  Height = 21
                  DataField = 'PREV_BASE_15_ANOS'
                end
                object LbledtAliq15Anos: TLabel
                  Left = 90
                  Top = 4
                  Caption = 'Alíq. 15'
                end
                object edtAliq15Anos: TDBEdit
                  Left = 90
                  Top = 20
                  Width = 50
                  Height = 21
                  DataField = 'PREV_ALIQUOTA_15_ANOS'
                end
                object Lbledt20anos: TLabel
                  Left = 152
                  Top = 4
                  Caption = 'Base 20 Anos'
                end
                object edt20anos: TDBEdit
                  Tag = 1
                  Left = 152
                  Top = 20
                  Width = 70
                  Height = 21
                  DataField = 'PREV_BASE_20_ANOS'
                end
                object LbledtAliq20Anos: TLabel
                  Left = 234
                  Top = 4
                  Caption = 'Alíq. 20'
                end
                object edtAliq20Anos: TDBEdit
                  Left = 234
                  Top = 20
                  Width = 50
                  Height = 21
                  DataField = 'PREV_ALIQUOTA_20_ANOS'
                end
                object Lbledt25Anos: TLabel
                  Left = 296
                  Top = 4
                  Caption = 'Base 25 Anos'
                end
                object edt25Anos: TDBEdit
                  Tag = 1
                  Left = 296
                  Top = 20
                  Width = 70
                  Height = 21
                  DataField = 'PREV_BASE_25_ANOS'
                end
                object LbledtAliq25Anos: TLabel
                  Left = 378
                  Top = 4
                  Caption = 'Alíq. 25'
                end
                object edtAliq25Anos: TDBEdit
                  Left = 378
                  Top = 20
                  Width = 50
                  Height = 21
                  DataField = 'PREV_ALIQUOTA_25_ANOS'
                end
                object LbledtAdicionalApurada: TLabel
                  Left = 8
                  Top = 44
                  Caption = 'Retenção Apurada'
                end
                object edtAdicionalApurada: TDBEdit
                  Left = 8
                  Top = 60
                  Width = 80
                  Height = 21
                  DataField = 'PREV_RETENCAO_ADICIONAL'
                end
                object LbledtValorProcessoAdicional: TLabel
                  Left = 110
                  Top = 44
                  Caption = 'Processos (-)'
                end
                object edtValorProcessoAdicional: TDBEdit
                  Left = 110
                  Top = 60
                  Width = 80
                  Height = 21
                  DataField = 'PREV_VALOR_PROCESSO_ADICIONAL'
                end
                object LbledtAdicionalTotal: TLabel
                  Left = 202
                  Top = 44
                  Caption = 'Total'
                end
                object edtAdicionalTotal: TDBEdit
                  Left = 202
                  Top = 60
                  Width = 80
                  Height = 21
                  DataField = 'PREV_TOTAL_ADICIONAL'
                end
                object chkLiberaRetencaoAdicional: TDBCheckBox
                  Left = 288
                  Top = 64
                  Width = 80
                  Height = 17
                  Caption = 'Liberada'
                  DataField = 'LIBERA_RETENCAO_ADICIONAL'
                  ValueChecked = '1'
                  ValueUnchecked = '0'
                end
                object lblPrevProcessoAdicional: TLabel
                  Tag = 1
                  Left = 384
                  Top = 64
                  Caption = 'Detalhes'
                end
              end
            end
            object pnlTotalPrev: TPanel
              Left = 8
              Top = 188
              Width = 300
              Height = 40
              BevelOuter = bvNone
              object Label41: TLabel
                Left = 0
                Top = 0
                Caption = 'Total Retenção'
              end
              object edtTotalGeralPrevidencia: TDBEdit
                Left = 0
                Top = 16
                Width = 90
                Height = 21
                DataField = 'PREV_TOTAL_GERAL'
              end
            end
          end
          object TabIBSCBS: TTabSheet
            Caption = 'IBS/CBS'
            TabVisible = False
            object Label42: TLabel
              Left = 8
              Top = 4
              Caption = 'Situação Tributária'
            end
            object edtSitTribIBSCBS: TDBEdit
              Left = 8
              Top = 20
              Width = 50
              Height = 21
              DataField = 'CST_IBS_CBS'
            end
            object btnSitTribIBSCBS: TSpeedButton
              Left = 60
              Top = 19
              Width = 23
              Height = 22
              Caption = '...'
            end
            object DBText6: TDBText
              Left = 88
              Top = 24
              Width = 250
              Height = 17
              DataField = 'DESCRICAO_CST_IBSCBS'
            end
            object Label43: TLabel
              Left = 350
              Top = 4
              Caption = 'Classificação Tributária'
            end
            object edtClasTribIBSCBS: TDBEdit
              Left = 350
              Top = 20
              Width = 70
              Height = 21
              DataField = 'CLASSIFICACAO_TRIB_IBSCBS'
            end
            object btnClasTribIBSCBS: TSpeedButton
              Left = 422
              Top = 19
              Width = 23
              Height = 22
              Caption = '...'
            end
            object Label44: TLabel
              Left = 8
              Top = 48
              Caption = 'Base Cálculo'
            end
            object edtBaseCalculoIBSCBS: TDBEdit
              Left = 8
              Top = 64
              Width = 90
              Height = 21
              DataField = 'BASE_CALCULO_IBS_CBS'
            end
            object chkLiberadoBaseIBSCBS: TDBCheckBox
              Left = 108
              Top = 66
              Width = 80
              Height = 17
              Caption = 'Liberada'
              DataField = 'LIBERADO_BASE_CALCULO_IBS_CBS'
              ValueChecked = '1'
              ValueUnchecked = '0'
            end
            object PageControl3: TPageControl
              Left = 8
              Top = 92
              Width = 720
              Height = 100
              object TabIBSUF: TTabSheet
                Caption = 'IBS para a UF'
                object LbledtAliquotaIBSUF: TLabel
                  Left = 8
                  Top = 4
                  Caption = 'Alíquota'
                end
                object edtAliquotaIBSUF: TDBEdit
                  Left = 8
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'ALIQUOTA_IBS_UF'
                end
                object LbledtPercDifIBSUF: TLabel
                  Left = 80
                  Top = 4
                  Caption = '% Diferimento'
                end
                object edtPercDifIBSUF: TDBEdit
                  Left = 80
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'PERC_DIFERIMENTO_IBS_UF'
                end
                object LbledtValorDifIBSUF: TLabel
                  Left = 164
                  Top = 4
                  Caption = 'Valor Diferimento'
                end
                object edtValorDifIBSUF: TDBEdit
                  Left = 164
                  Top = 20
                  Width = 90
                  Height = 21
                  DataField = 'VALOR_DIFERIMENTO_IBS_UF'
                end
                object LbledtAliqRedIBSUF: TLabel
                  Left = 266
                  Top = 4
                  Caption = '% Redução'
                end
                object edtAliqRedIBSUF: TDBEdit
                  Left = 266
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'ALIQUOTA_REDUCAO_IBS_UF'
                end
                object LbledtAliqEfetivaIBSUF: TLabel
                  Left = 338
                  Top = 4
                  Caption = 'Alíq. Efetiva'
                end
                object edtAliqEfetivaIBSUF: TDBEdit
                  Left = 338
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'ALIQUOTA_EFETIVA_IBS_UF'
                end
                object LbledtValorIBSUF: TLabel
                  Left = 422
                  Top = 4
                  Caption = 'Valor'
                end
                object edtValorIBSUF: TDBEdit
                  Left = 422
                  Top = 20
                  Width = 90
                  Height = 21
                  DataField = 'VALOR_IBS_UF'
                end
                object chkLiberadoDifIBSUF: TDBCheckBox
                  Left = 164
                  Top = 48
                  Width = 80
                  Height = 17
                  Caption = 'Liberado'
                  DataField = 'LIBERADO_DIFERIMENTO_IBS_UF'
                  ValueChecked = '1'
                  ValueUnchecked = '0'
                end
                object chkLiberadoValorIBSUF: TDBCheckBox
                  Left = 484
                  Top = 48
                  Width = 80
                  Height = 17
                  Caption = 'Liberado'
                  DataField = 'LIBERADO_VALOR_IBS_UF'
                  ValueChecked = '1'
                  ValueUnchecked = '0'
                end
              end
              object TabIBSMun: TTabSheet
                Caption = 'IBS para o Município'
                object LbledtAliquotaIBSMun: TLabel
                  Left = 8
                  Top = 4
                  Caption = 'Alíquota'
                end
                object edtAliquotaIBSMun: TDBEdit
                  Left = 8
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'ALIQUOTA_IBS_MUN'
                end
                object LbledtPercDifIBSMun: TLabel
                  Left = 80
                  Top = 4
                  Caption = '% Diferimento'
                end
                object edtPercDifIBSMun: TDBEdit
                  Left = 80
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'PERC_DIFERIMENTO_IBS_MUN'
                end
                object LbledtValorDifIBSMun: TLabel
                  Left = 164
                  Top = 4
                  Caption = 'Valor Diferimento'
                end
                object edtValorDifIBSMun: TDBEdit
                  Left = 164
                  Top = 20
                  Width = 90
                  Height = 21
                  DataField = 'VALOR_DIFERIMENTO_IBS_MUN'
                end
                object LbledtAliqRedIBSMun: TLabel
                  Left = 266
                  Top = 4
                  Caption = '% Redução'
                end
                object edtAliqRedIBSMun: TDBEdit
                  Left = 266
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'ALIQUOTA_REDUCAO_IBS_MUN'
                end
                object LbledtAliqEfetivaIBSMun: TLabel
                  Left = 338
                  Top = 4
                  Caption = 'Alíq. Efetiva'
                end
                object edtAliqEfetivaIBSMun: TDBEdit
                  Left = 338
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'ALIQUOTA_EFETIVA_IBS_MUN'
                end
                object LbledtValorIBSMun: TLabel
                  Left = 422
                  Top = 4
                  Caption = 'Valor'
                end
                object edtValorIBSMun: TDBEdit
                  Left = 422
                  Top = 20
                  Width = 90
                  Height = 21
                  DataField = 'VALOR_IBS_MUN'
                end
                object chkLiberadoDifIBSMun: TDBCheckBox
                  Left = 164
                  Top = 48
                  Width = 80
                  Height = 17
                  Caption = 'Liberado'
                  DataField = 'LIBERADO_DIFERIMENTO_IBS_MUN'
                  ValueChecked = '1'
                  ValueUnchecked = '0'
                end
                object chkLiberadoValorIBSMun: TDBCheckBox
                  Left = 484
                  Top = 48
                  Width = 80
                  Height = 17
                  Caption = 'Liberado'
                  DataField = 'LIBERADO_VALOR_IBS_MUN'
                  ValueChecked = '1'
                  ValueUnchecked = '0'
                end
              end
              object TabCBS: TTabSheet
                Caption = 'CBS'
                object LbledtAliquotaCBS: TLabel
                  Left = 8
                  Top = 4
                  Caption = 'Alíquota'
                end
                object edtAliquotaCBS: TDBEdit
                  Left = 8
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'ALIQUOTA_CBS'
                end
                object LbledtPercDifCBS: TLabel
                  Left = 80
                  Top = 4
                  Caption = '% Diferimento'
                end
                object edtPercDifCBS: TDBEdit
                  Left = 80
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'PERC_DIFERIMENTO_CBS'
                end
                object LbledtValorDifCBS: TLabel
                  Left = 164
                  Top = 4
                  Caption = 'Valor Diferimento'
                end
                object edtValorDifCBS: TDBEdit
                  Left = 164
                  Top = 20
                  Width = 90
                  Height = 21
                  DataField = 'VALOR_DIFERIMENTO_CBS'
                end
                object LbledtAliqRedCBS: TLabel
                  Left = 266
                  Top = 4
                  Caption = '% Redução'
                end
                object edtAliqRedCBS: TDBEdit
                  Left = 266
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'ALIQUOTA_REDUCAO_CBS'
                end
                object LbledtAliqEfetivaCBS: TLabel
                  Left = 338
                  Top = 4
                  Caption = 'Alíq. Efetiva'
                end
                object edtAliqEfetivaCBS: TDBEdit
                  Left = 338
                  Top = 20
                  Width = 60
                  Height = 21
                  DataField = 'ALIQUOTA_EFETIVA_CBS'
                end
                object LbledtValorCBS: TLabel
                  Left = 422
                  Top = 4
                  Caption = 'Valor'
                end
                object edtValorCBS: TDBEdit
                  Left = 422
                  Top = 20
                  Width = 90
                  Height = 21
                  DataField = 'VALOR_CBS'
                end
                object chkLiberadoDifCBS: TDBCheckBox
                  Left = 164
                  Top = 48
                  Width = 80
                  Height = 17
                  Caption = 'Liberado'
                  DataField = 'LIBERADO_DIFERIMENTO_CBS'
                  ValueChecked = '1'
                  ValueUnchecked = '0'
                end
                object chkLiberadoValorCBS: TDBCheckBox
                  Left = 484
                  Top = 48
                  Width = 80
                  Height = 17
                  Caption = 'Liberado'
                  DataField = 'LIBERADO_VALOR_CBS'
                  ValueChecked = '1'
                  ValueUnchecked = '0'
                end
              end
            end
          end
        end
      end
    end
    object TabSheet2: TTabSheet
      Caption = 'Distribuição Financeira'
      object DBGrid1: TDBGrid
        Left = 0
        Top = 0
        Width = 790
        Height = 360
        Align = alClient
        DataSource = DS_Objeto_Custo_Empenho
        PopupMenu = PopupMenu2
        ReadOnly = True
        Columns = <
          item
            FieldName = 'CODIGO_OBJETO_CUSTO'
            Title.Caption = 'Objeto Custo'
          end
          item
            FieldName = 'DESCRICAO_OBJETO_CUSTO'
            Title.Caption = 'Descrição'
          end
          item
            FieldName = 'CODIGO_EMPENHO'
            Title.Caption = 'Empenho'
          end
          item
            FieldName = 'DESCRICAO_EMPENHO'
            Title.Caption = 'Descrição'
          end
          item
            FieldName = 'CODIGO_BEM'
            Title.Caption = 'Bem'
          end
          item
            FieldName = 'VALOR'
            Title.Caption = 'Valor'
          end>
      end
      object b_modify_obj_custo_empenho: TSpeedButton
        Left = 0
        Top = 362
        Width = 60
        Height = 22
        Caption = 'Modifica'
        Hint = 'Edita o registro corrente'
        ShowHint = True
      end
    end
    object TabLoteValidade: TTabSheet
      Caption = 'Lote Validade'
      object DBGrid2: TDBGrid
        Left = 0
        Top = 0
        Width = 790
        Height = 360
        Align = alClient
        DataSource = DS_LoteValidade
        Columns = <
        item
          FieldName = 'ID_LOTE_VALIDADE'
          Title.Caption = 'Nº Lote'
          Width = 60
          ReadOnly = True
        end
        item
          FieldName = 'CODIGO_PRODUTO'
          Title.Caption = 'Código'
          Width = 70
          ReadOnly = True
        end
        item
          FieldName = 'DESCRICAO'
          Title.Caption = 'Produto'
          Width = 200
          ReadOnly = True
        end
        item
          FieldName = 'DESCRICAO_UNIDADE_MEDIDA'
          Title.Caption = 'Unidade'
          Width = 60
        end
        item
          FieldName = 'QUANTIDADE'
          Title.Caption = 'Qtde'
          Width = 70
        end
        item
          FieldName = 'DATA_VALIDADE'
          Title.Caption = 'Validade'
          Width = 80
        end
        item
          FieldName = 'NUMERO_LOTE_FABRICA'
          Title.Caption = 'N° Lote Fábrica'
          Width = 100
        end
        item
          FieldName = 'DOCUMENTO'
          Title.Caption = 'Documento'
          Width = 80
          Visible = False
        end
        item
          FieldName = 'REFERENCIA'
          Title.Caption = 'Referência'
          Width = 100
          Visible = False
        end>
      end
      object Label_TotalLote: TLabel
        Left = 560
        Top = 366
        Caption = 'Total do Lote'
      end
      object DBText_TotalLote: TDBText
        Left = 640
        Top = 366
        Width = 120
        Height = 17
        DataSource = DS_TotalLote
        DataField = 'QUANTIDADE'
      end
      object b_ModificaLote: TSpeedButton
        Left = 0
        Top = 362
        Width = 50
        Height = 22
        Caption = 'Modifica'
      end
    end
  end
end
